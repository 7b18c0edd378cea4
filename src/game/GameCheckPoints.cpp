// The manager's chain of checkpoints, and the map sections that come and go with them.

#include <algorithm>

#include "enemies/bots/AIBotManager.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "game/Map.h"
#include "game/Pref.h"
#include "player/PlayerController.h"
#include "services/AppServicesUtil.h"
#include "toolkit/sound/SoundEvents.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr float kPopupDelay = 0.5f;
constexpr float kRatingDelay = 0.2f;

// Each scene keeps its progress under a key of its own, built from the enumerator's name, so
// renaming an enumerator loses sight of what was saved under the old one.
std::string CheckPointKey(SceneIngameName scene) {
    return KeyOf(KeyPref::CHECK_POINT, EnumName(scene));
}

}  // namespace

int GameManager::_currentCheckPointIndex() const {
    // The upper bound needs at least one checkpoint, which CollectCourse demands; with none, the
    // range would run from 0 to -1.
    return Store::GetIntWithin(CheckPointKey(SceneIngame), 0, CountCheckPoint() - 1);
}

void GameManager::SaveCheckPointIndex(SceneIngameName scene, int index) {
    Store::SetInt(CheckPointKey(scene), index);
}

CheckPoint& GameManager::SavedCheckPoint() const {
    return *_checkPoints[_currentCheckPointIndex()];
}

void GameManager::LoadMap(int id) {
    if (id < 0 || id >= CountCheckPoint()) return;

    const CheckPoint& checkPoint = *_checkPoints[id];
    ShowOnly(checkPoint.MapActive());

    const std::vector<int>& listed = checkPoint.ListIndexChechpoint();
    std::set<int> neighbours(listed.begin(), listed.end());
    // Only what the last load switched on is looked at. If 1, 2 and 3 were on and the new list is
    // 2, 3 and 4, then 1 goes off and 2 to 4 are switched on. The set is replaced after both
    // loops, since the first one still needs the old and the new.
    for (const int index : currentlyActive) {
        if (!neighbours.contains(index)) _checkPoints[index]->Object().SetActive(false);
    }
    for (const int index : listed) _checkPoints[index]->Object().SetActive(true);
    currentlyActive = std::move(neighbours);
    _currentCheckpoint = id;
}

void GameManager::LoadMap(const hop::LoadMap& loadMap) {
    ShowOnly(loadMap.ListOpenMap());
    // No checkpoint has the number -1, so the next ShowAround loads its sections again, even for
    // the checkpoint that was current before.
    _currentCheckpoint = -1;
}

void GameManager::ShowOnly(const std::vector<Ref<Map>>& sections) {
    for (Map* section : _listMap) {
        if (section) section->Show(std::ranges::find(sections, section, &Ref<Map>::Get) != sections.end());
    }
}

void GameManager::SaveCheckPoint(int id, bool isShowPopupCheckpoint) {
    if (id < 0 || id >= CountCheckPoint()) return;

    ShowAround(id);
    // Going back to an earlier checkpoint, or standing at the saved one again, shows its sections
    // but pays nothing and never lowers the saved index.
    if (_currentCheckPointIndex() < id) PassCheckPoint(id, isShowPopupCheckpoint);
    if (_checkPointFX) {
        _checkPointFX->SetPosition(SavedCheckPoint().ParentGroup().Position());
        _checkPointFX->SetActive(true);
    }
}

void GameManager::ShowAround(int id) {
    if (id != _currentCheckpoint) LoadMap(id);
}

void GameManager::PassCheckPoint(int id, bool isShowPopupCheckpoint) {
    const int map = static_cast<int>(SceneIngame);
    // Logged before the index and the coin count change below, because it reports the checkpoint
    // being left and the coins picked up since then.
    AppServicesUtil::LogEventLevel(AnalyticsEventMKTEnum::level_passed, map, _currentCheckPointIndex(),
                                   CurrentIndexPlay(), CoinClaimInLevel);
    AppServicesUtil::LogEventLevel(AnalyticsEventMKTEnum::level_start, map, id, CurrentIndexPlay(), 0);

    // The payment is measured from the balance, as AddCoin may double it or stop at the largest
    // int. With 100 coins, a bonus of 20 and the booster running, the balance becomes 140 and 40
    // is kept for the popup.
    const int before = CurrentCoin();
    AddCoin(_coinBonusCheckPoint);
    _checkPointCoinsPaid = CurrentCoin() - before;
    CoinClaimInLevel = 0;
    Vibrate();
    _currentCheckPointIndex(id);
    _checkPoints[id]->CheckActive(false);
    AIBotManager::Instance().Reload();
    _player->ResetIndexDead();
    if (isShowPopupCheckpoint) Start(ShowCheckPointPopup(id));
    EventPlaySound::Trigger(SoundName::Confetti, false);
}

// The rating prompt counts its delay from the popup, so it comes 0.7 seconds after the checkpoint,
// and only at the one checkpoint whose number the app services name.
Routine GameManager::ShowCheckPointPopup(int id) {
    co_await Seconds{kPopupDelay};
    GuiManager::Instance().ShowCheckPointPopup();
    co_await Seconds{kRatingDelay};
    if (id == AppServicesUtil::Instance().LevelShowRate()) GuiManager::Instance().ShowRateUS();
}

}  // namespace hop
