/*
 * Ends a level in one of two ways: GameManager loads another level, or GuiManager opens the end
 * screen. Volumes that the player enters, a switch and the animation of a cut scene set this off.
 * The level change only begins here, as LoadNextScene hides the player and waits before it opens
 * the scene. The rocket alone works over several frames, moving itself until a delayed call ends
 * the flight.
 */
#include "game/LevelExits.h"

#include "game/GameManager.h"
#include "toolkit/Common.h"
#include "ui/GuiManager.h"
#include "ui/UIHiddenScene.h"

namespace hop {
namespace {

// Seconds for which the iris stays closed.
constexpr float kExitDarkness = 1.5f;
constexpr float kCutSceneDarkness = 1;

// Seconds from boarding the rocket.
constexpr float kFullThrustTime = 2;
constexpr float kFlightTime = 5;

void GoToLevel(SceneIngameName scene) {
    // Without a running manager the request is dropped.
    if (GameManager* game = GameManager::Instance()) game->LoadNextScene(scene);
}

}  // namespace

void TriggerLoadScene::Describe(Schema<TriggerLoadScene>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_sceneName", &TriggerLoadScene::_sceneName);
}

void TriggerLoadScene::OnTriggerEnter(Collider& other) {
    // The latch keeps a second entry during the wait from starting another level change.
    if (_isLoad || !IsTarget(other)) return;
    _isLoad = true;
    // LoadNextScene waits 1.5 seconds too before it opens the level. Keep the two in step, or a
    // shorter darkness would uncover the old level, with the player gone.
    UIHiddenScene::Instance().Hidden(kExitDarkness);
    GoToLevel(_sceneName);
}

void EndGame::Describe(Schema<EndGame>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_targetMask", &EndGame::_targetMask).Required();
    schema.Operation("RestartPlay", &EndGame::RestartPlay);
}

void EndGame::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    RestartPlay();
}

void EndGame::RestartPlay() {
    GuiManager::Instance().ShowEndGame();
}

void EndGame::OnTriggerEnter(Collider& other) {
    // The latch covers entering only; ActiveSwitch opens the screen without asking it.
    if (_isLoad || !IsOnLayers(other, _targetMask)) return;
    _isLoad = true;
    RestartPlay();
}

void Rocket::Describe(Schema<Rocket>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_rocketParticle", &Rocket::_rocketParticle).Required();
    schema.Field("_camera", &Rocket::_camera).Required();
    schema.Field("_speedMin", &Rocket::_speedMin);
    schema.Field("_speedMax", &Rocket::_speedMax);
}

void Rocket::OnTriggerEnter(Collider& other) {
    if (!IsTarget(other)) return;
    _speed = _speedMin;
    GuiManager::Instance().HideBoardIngame();
    // The passenger is switched off for the flight, and EndFlight does not bring it back.
    ObjectOf(other).SetActive(false);
    _rocketParticle->SetActive(true);
    _camera->SetActive(true);
    _isMove = true;
    // The flight ends by this timer and not by height, so the speeds decide how far the rocket
    // gets.
    Start(Common::OnDelayFunc([this] { EndFlight(); }, kFlightTime));
}

void Rocket::OnFrame() {
    if (!_isMove) return;
    Object().SetPosition(Object().Position() + kUp * (_speed * Time::Delta()));
    _time += Time::Delta();
    // Speed jumps to the maximum and does not build up, from the frame after the two seconds have
    // passed. At speeds of 2 and 10, a flight of five seconds climbs about 2 × 2 + 3 × 10 = 34
    // units.
    if (_time > kFullThrustTime) _speed = _speedMax;
}

void Rocket::EndFlight() {
    // Stops OnFrame from lifting the rocket any further behind the end screen.
    _isMove = false;
    _camera->SetActive(false);
    GuiManager::Instance().ShowEndGame();
}

void PlayerCutSceneAnim::Describe(Schema<PlayerCutSceneAnim>& schema) {
    schema.Field("_nextIngameName", &PlayerCutSceneAnim::_nextIngameName);
    schema.Operation("Play", &PlayerCutSceneAnim::Play);
    schema.Operation("HiddenScene", &PlayerCutSceneAnim::HiddenScene);
    schema.Operation("LockSceneUI", &PlayerCutSceneAnim::LockSceneUI);
    schema.Operation("OpenSceneUI", &PlayerCutSceneAnim::OpenSceneUI);
}

void PlayerCutSceneAnim::Play() {
    // The target comes from content, and the animation has to call HiddenScene itself if the
    // change is to be covered.
    GoToLevel(_nextIngameName);
}

void PlayerCutSceneAnim::HiddenScene() {
    UIHiddenScene::Instance().Hidden(kCutSceneDarkness);
}

void PlayerCutSceneAnim::LockSceneUI() {
    GuiManager::Instance().ShowUI(false);
}

void PlayerCutSceneAnim::OpenSceneUI() {
    GuiManager::Instance().ShowUI(true);
}

}  // namespace hop
