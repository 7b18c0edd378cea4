// What content sets on the manager, and how a level starts.

#include "game/GameManager.h"

#include <set>

#include "game/CheckPoint.h"
#include "game/Map.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "player/CharacterData.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "player/pets/CharacterPetManager.h"
#include "services/AppServicesUtil.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

// A list that content has filled is left alone, even if the parent holds more. Otherwise the order
// in which the children are found becomes the order of the list, and for checkpoints that order is
// their numbering.
template <class T>
void CollectIfEmpty(std::vector<Ref<T>>& list, const SceneObject* parent) {
    if (!list.empty() || !parent) return;
    for (T* found : parent->GetAllInChildren<T>(Search::All)) list.emplace_back(found);
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("SceneIngame", &GameManager::SceneIngame);
    schema.Field("_player", &GameManager::_player).Required();
    schema.Field("_checkPointParent", &GameManager::_checkPointParent);
    schema.Field("_checkPointFX", &GameManager::_checkPointFX);
    schema.Field("_checkPoints", &GameManager::_checkPoints);
    schema.Field("_listMap", &GameManager::_listMap);
    schema.Field("_jetPackTime", &GameManager::_jetPackTime);
    schema.Field("_speedAdsTime", &GameManager::_speedAdsTime);
    schema.Field("_shieldAdsTime", &GameManager::_shieldAdsTime);
    schema.Field("_expBonusAdsTime", &GameManager::_expBonusAdsTime);
    schema.Field("_coinBonusAdsTime", &GameManager::_coinBonusAdsTime).Within(0);
    schema.Field("_atkBonusAdsTime", &GameManager::_atkBonusAdsTime);
    schema.Field("_magnetAdsTime", &GameManager::_magnetAdsTime);
    schema.Field("_distanceMagnetCoin", &GameManager::_distanceMagnetCoin);
    schema.Field("_distanceMagnetBooster", &GameManager::_distanceMagnetBooster);
    schema.Field("_coinBonusCheckPoint", &GameManager::_coinBonusCheckPoint).Within(0);
    schema.Field("_eggTutorial", &GameManager::_eggTutorial);
    // This check also fills the two lists, so the code that runs the level can count on them being
    // complete.
    schema.Check(&GameManager::CollectCourse);

    schema.Operation("Respawn", &GameManager::Respawn);
    schema.Operation("BtnRevive", &GameManager::BtnRevive);
    schema.Operation("BtnNoThanks", &GameManager::BtnNoThanks);
    schema.Operation("BtnTeleport", &GameManager::BtnTeleport);
    schema.Operation("SetPoint", &GameManager::SetPoint);
    schema.Operation("Teleport", &GameManager::Teleport);
    schema.Operation("LoadNextScene", &GameManager::LoadNextScene);
    schema.Operation("AddCoin", &GameManager::AddCoin);
    schema.Operation("ChangeSkin", &GameManager::ChangeSkin);
    schema.Operation("CheckTurotialGacha", &GameManager::CheckTurotialGacha);
    DescribeBoosters(schema);
}

void GameManager::CollectCourse(const Value& value) {
    // Nothing is collected or judged out of context, so the lists stay as content gave them.
    if (value.IsOutOfContext()) return;

    CollectIfEmpty(_checkPoints, _checkPointParent);
    CollectIfEmpty(_listMap, _checkPointParent);
    // Tested only after collecting, since an empty list is fine as long as the parent supplies the
    // checkpoints. SavedCheckPoint takes an element without asking whether there is one.
    if (_checkPoints.empty()) value.Fail("a level needs at least one checkpoint");
    std::set<const Map*> shown;
    for (int id = 0; id < CountCheckPoint(); ++id) {
        const CheckPoint* checkPoint = _checkPoints[id];
        // Has to come before the first use of the pointer: the lines below count on Fail not
        // coming back.
        if (!checkPoint) value.Fail("_checkPoints has an empty entry");
        const std::string& path = checkPoint->Object().Path();
        const std::vector<int>& kept = checkPoint->ListIndexChechpoint();
        for (const int index : kept) {
            // LoadMap uses these numbers as indexes without testing them, so a bad one must be
            // stopped here. In a level of five checkpoints, 0 to 4 pass and 5 fails.
            if (index >= 0 && index < CountCheckPoint()) continue;
            value.Fail(Format("{} lists checkpoint {}, but the level has only {}", path, index, CountCheckPoint()));
        }
        // A checkpoint's number is its place in the course, so one that keeps some other checkpoint on in its own stead
        // stands where the course says another should.
        if (!kept.empty() && std::ranges::find(kept, id) == kept.end()) {
            value.Fail(Format("{} is checkpoint {} of the course, but keeps only others on", path, id));
        }
        const std::vector<Ref<Map>>& maps = checkPoint->MapActive();
        // Gathers the sections of all checkpoints, for the search after the loop for sections that
        // none of them shows.
        for (const Map* section : maps) shown.insert(section);
        const Map* own = checkPoint->Object().GetInParents<Map>();
        // ShowOnly switches off whatever a checkpoint leaves out, so one that omits its own
        // section would have the ground vanish around it. A checkpoint outside any section has
        // nothing to prove here.
        if (own && std::ranges::find(maps, own, &Ref<Map>::Get) == maps.end()) {
            value.Fail(Format("{} does not show {}, the section it stands in", path, own->Object().Path()));
        }
    }
    for (const Map* section : _listMap) {
        if (section && !shown.contains(section)) {
            value.Fail(Format("no checkpoint shows {}, so it never switches on", section->Object().Path()));
        }
    }
}

void GameManager::OnCreate() {
    Time::SetFrameRateCap(AppServicesUtil::Instance().TargetFrameRate());
    _instance = this;
}

void GameManager::OnEnable() {
    Listen(&GameManager::OnChangeSkin);
    Listen(&GameManager::OnLevelUp);
}

// The order matters: checkpoints get their numbers first, the player is set up before Respawn
// places it, and the pets are moved only once it stands there. Respawn also does the first
// LoadMap, so no section needs to be chosen separately.
void GameManager::Init() {
    for (int i = 0; i < CountCheckPoint(); ++i) {
        _checkPoints[i]->Object().SetName(Format("{}", i));
        // Id is the place in the list, the same number that the store and the neighbour lists use.
        _checkPoints[i]->Id = i;
    }
    SavedCheckPoint().CheckActive(true);

    _player->Init();
    Respawn();
    // The pets came out beside the player before it was put at the saved checkpoint, and are too slow to catch up.
    if (auto* pets = _player->Get<CharacterPetManager>()) pets->ForcePosition();
    // Read from the store once. From here on CheckTurotialGacha tests this member, and
    // SetIsShowTutorialGacha keeps both up to date.
    _isShowTutorialGacha = IsShowGachaPet();

    GuiManager& gui = GuiManager::Instance();
    // A player without a Health component simply gets no health bar.
    if (auto* health = _player->Get<Health>()) health->SetHealthBar(gui.HealthBar);
    _characterData = _player->Get<CharacterData>();
    gui.ShowCoin(true);
}

void GameManager::OnChangeSkin(const EventChangeSkin& event) {
    ChangeSkin(event.IDSkin);
}

void GameManager::OnLevelUp(const EventLevelUp& event) {
    // The level reached serves both as the key of the character data and as the skin's id. A level
    // without data unlocks nothing, but the skin change is still asked for.
    if (const auto reward = DataManager::Instance().GetCharacterData(event.Level)) reward->SetIsActive(true);
    ChangeSkin(event.Level);
}

void GameManager::ChangeSkin(int id) {
    // Both the events and content can call this, and without a player the request is dropped.
    if (_player) _player->ChangeSkin(id, true);
}

void GameManager::ShowVFXLevelUp() {
    _player->ShowVFXLevelUp();
}

}  // namespace hop
