// The manager's ways of going on: after a death, past a checkpoint, to another level, and from the start again.

#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "player/PlayerController.h"
#include "player/abilities/CharacterSnowBall.h"
#include "services/AppServicesUtil.h"
#include "toolkit/LoadSceneStatic.h"
#include "toolkit/pools/ObjectPooling.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

/// How long the player is out of sight between two places.
constexpr float kAbsence = 1.5f;

// Counts the enumerators. Callers turn every number below the count back into a SceneIngameName,
// so the values must run from 0 without gaps.
int LevelCount() {
    return static_cast<int>(EnumNames<SceneIngameName>().size());
}

}  // namespace

void GameManager::Respawn() {
    // Calls LoadMap directly and not ShowAround, so the sections and neighbours are set again even
    // if this checkpoint is already current. They are on before the player is placed among them.
    LoadMap(_currentCheckPointIndex());
    Log::Info("Checkpoint Index_{}", _currentCheckPointIndex());
    SavedCheckPoint().Setup();
    _player->Respawn(SavedCheckPoint().PointSpawn());
}

void GameManager::BtnRevive() {
    _player->Revive();
    _player->SetIsShield(true);
}

void GameManager::BtnTeleport() {
    _player->SetBonusSpeedMap(0);
    if (auto* snowball = _player->Get<CharacterSnowBall>()) snowball->ForceStop();

    const int nextCheckPoint = _currentCheckPointIndex() + 1;
    const int nextLevel = static_cast<int>(SceneIngame) + 1;
    // With five checkpoints, a saved index of 3 leads on to 4, while from 4 the next would be 5,
    // so the next level opens instead.
    if (nextCheckPoint < CountCheckPoint()) {
        // Must come before Respawn, which reads the saved index. A skip goes the same way as
        // reaching the checkpoint on foot, so it pays the bonus and shows the popup.
        SaveCheckPoint(nextCheckPoint, true);
        Respawn();
    } else if (nextLevel < LevelCount()) {
        OpenLevel(static_cast<SceneIngameName>(nextLevel));
    } else {
        GuiManager::Instance().ShowEndGame();
    }
}

void GameManager::SetPoint(int index) {
    // With five checkpoints and index 3 saved, a step of 4 gives 7 and is held at 4, and a step of
    // -9 ends at 0. The index is written directly, without the payment or popup of PassCheckPoint.
    _currentCheckPointIndex(std::clamp(SaturatingAdd(_currentCheckPointIndex(), index), 0, CountCheckPoint() - 1));
    Respawn();
}

void GameManager::Teleport(SceneObject* point) {
    Start(TeleportAfterPause(point));
}

Routine GameManager::TeleportAfterPause(Ref<SceneObject> point) {
    _player->Object().SetActive(false);
    co_await Seconds{kAbsence};
    // Without a point the player is not moved, but it is still switched on again below.
    if (point) _player->InitPos(*point);
    _player->Object().SetActive(true);
}

void GameManager::LoadNextScene(SceneIngameName scene) {
    Start(LeaveAfterPause(scene));
}

Routine GameManager::LeaveAfterPause(SceneIngameName scene) {
    // The player is not switched back on here, as the level is left once the wait is over.
    _player->Object().SetActive(false);
    co_await Seconds{kAbsence};
    OpenLevel(scene);
}

void GameManager::OpenLevel(SceneIngameName scene) {
    ObjectPooling::Refresh();
    Store::SetInt(KeyPref::MAP, static_cast<int>(scene));
    LoadSceneStatic::Load(EnumName(scene));
}

void GameManager::RemoveData() {
    GuiManager::Instance().ResetTimePlay();
    Store::SetInt(KeyPref::MAP, 0);
    // Clears the checkpoint of every level, not just the running one, since each has its own key.
    for (int level = 0; level < LevelCount(); ++level) SaveCheckPointIndex(static_cast<SceneIngameName>(level), 0);
    Pref::SetIsEquipWeapon(false);
    // The play-through number goes out with the level events, so raising it tells the new run from
    // the last.
    SetCurrentIndexPlay(SaturatingAdd(CurrentIndexPlay(), 1));
}

void GameManager::LogDead(std::string_view killBy) const {
    AppServicesUtil::LogEventLevelFailse(AnalyticsEventMKTEnum::level_failed, static_cast<int>(SceneIngame), killBy,
                                         _currentCheckPointIndex(), CurrentIndexPlay(), 0);
}

int GameManager::CurrentIndexPlay() {
    return Store::GetInt(KeyPref::KEY_INDEX_PLAY);
}

void GameManager::SetCurrentIndexPlay(int index) {
    Store::SetInt(KeyPref::KEY_INDEX_PLAY, index);
}

}  // namespace hop
