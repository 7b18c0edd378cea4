// How the player's character gets its model, dies and comes back.

#include "engine/base/PerRun.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Store.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "player/AnimState.h"
#include "player/Character.h"
#include "player/CharacterData.h"
#include "player/Health.h"
#include "player/ModelManager.h"
#include "player/PlayerAnimationEvent.h"
#include "player/PlayerController.h"
#include "player/abilities/CharacterGliding.h"
#include "player/abilities/CharacterSlide.h"
#include "player/weapons/PlayerWeapon.h"
#include "toolkit/Switching.h"
#include "toolkit/pools/RecycleObject.h"
#include "toolkit/sound/SoundEvents.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr int kNoSkin = -1;
constexpr float kReviveOfferDelay = 1.8f;

}  // namespace

// The weapon is respawned here, whatever `ChangeSkin` does: it returns early when the saved skin
// is already worn.
void PlayerController::Init() {
    ChangeSkin(Pref::Skin(), false);
    if (_playerWeapon) _playerWeapon->RespawnWeapon();
}

void PlayerController::ChangeSkin(int id, bool IsSpawnWeapon) {
    // A saved id may be anything, that of no skin included.
    if (id == _currentIdSkin && id != kNoSkin) return;
    const Template<RecycleObject> skin = DataManager::Instance().GetCharacter(id);
    // An unknown id changes nothing, neither the saved choice nor the model.
    if (!skin) return;
    // Saved before the test for death, so that `Init` finds the choice when the character returns.
    Pref::SetSkin(id);
    if (_isDead) return;

    if (_modelCharacter) _modelCharacter->Destroy();
    _currentIdSkin = id;
    Wear(skin.Instantiate(_model->Position(), _model->Rotation(), _model).Object());
    if (IsSpawnWeapon && _playerWeapon) _playerWeapon->RespawnWeapon();
}

// A new model knows nothing of what is going on, so the shield's look and that of the current
// state are put on again. Without an `AnimState` in it, `IsAnimated` is false and the character
// stands still. `_currentState` is null until `OnCreate` has run.
void PlayerController::Wear(SceneObject& model) {
    _modelCharacter = &model;
    _anim = model.GetInChildren<AnimState>();
    _modelManager = model.GetInChildren<ModelManager>();
    if (auto* events = model.GetInChildren<PlayerAnimationEvent>()) events->Init(*this);
    model.SetLocalScale(Vector3(1));
    model.SetActive(true);

    if (_isShield && _modelManager) _modelManager->ShowShield(true, true);
    if (_currentState) _currentState->DressModel();
}

// `_isDead` must still hold when `OnRevive` is decided; `FinishReturn` clears it at the end.
void PlayerController::Respawn(const SceneObject& spawnPos) {
    ResetForces();
    // What it stood on before belongs to a stretch that has been given up.
    _lastGround.reset();
    // Set down one jump height above the point: with 1.2, a spawn at height 5 gives 6.2.
    Place(spawnPos.Position() + kUp * _jumpHeight, spawnPos.Rotation());
    ResumeControl();
    ResetOrbit();
    if (_character && _isDead) _character->OnRevive();
    if (_playerData) _playerData->Init();
    FinishReturn();
}

// Unlike `Respawn`, this keeps the heading, the camera's orbit and the last ground.
void PlayerController::Revive() {
    ResetForces();
    Place(RevivalPlace(), Object().Rotation());
    ResumeControl();
    if (_health) _health->Revive();
    FinishReturn();
}

Vector3 PlayerController::RevivalPlace() const {
    // Brought back on a sea bed or a lava floor, or over the void, it would only die again once its shield is gone.
    const Vector3 fell = Object().Position();
    if (IsSafeGround(fell, Physics::kUnlimited)) return fell;
    // Where it last stood, unless that too has gone since, as a platform that vanishes.
    if (_lastGround && IsSafeGround(*_lastGround, Physics::kUnlimited)) return *_lastGround;
    const GameManager* game = GameManager::Instance();
    // With no checkpoint to fall back on, the place of death is used although it failed the test
    // above.
    if (!game || game->ListCheckPoints().empty()) return fell;
    const CheckPoint& saved = *game->ListCheckPoints()[game->_currentCheckPointIndex()];
    return saved.PointSpawn().Position() + kUp * _jumpHeight;
}

void PlayerController::InitPos(const SceneObject& point) {
    // Otherwise the next `Move` would still add the old platform's velocity at the new place.
    MovingPlatForm = nullptr;
    Place(point.Position(), point.Rotation());
    ResetOrbit();
    _followCamera->SetActive(true);
}

// A zero push does not touch the vertical speed, so `ResumeControl` clears that itself. Shield,
// speed booster and the map's speed bonus outlast this.
void PlayerController::ResetForces() {
    BonusJumpForce = 0;
    SetForceEnviroment({});
    ForceDirection = {};
    _jumpTimeoutDelta = _jumpTimeout;
    _fallTimeoutDelta = _fallTimeout;
    MovingPlatForm = nullptr;
    SetIsStun(false);
}

void PlayerController::Place(Vector3 position, Quaternion rotation) {
    Object().SetPose(position, rotation);
    Object().SkipInterpolation();
    _model->SetRotation(rotation);
    _model->SkipInterpolation();
}

// Undoes what `Capture` switched off, the object before the enter step runs. A character in the
// jetpack state stays in it and enters it anew; any other starts from the ground state.
void PlayerController::ResumeControl() {
    _controller->SetEnabled(true);
    _verticalVelocity = 0;
    Object().SetActive(true);

    if (!IsStateEqual(_onJetPackState())) AbandonState();
    if (_anim) _anim->SetSpeed(1);
    _currentState->OnEnter();

    _followCamera->SetActive(true);
    // From the first frame, not flown to from wherever a catch or the death left the main camera.
    PerRun<CameraRig>().Cut();
    _model->SetActive(true);
}

// With the exit step skipped, glider, slide and animation lock are cleared by hand. The caller
// must run the enter step afterwards, as `ResumeControl` does.
void PlayerController::AbandonState() {
    if (auto* glider = Get<CharacterGliding>()) glider->ResetFlight();
    if (auto* slide = Get<CharacterSlide>(); slide && IsStateEqual(OnSlideState())) slide->ForceStop();
    if (_anim) _anim->BoolState(PlayerAnimBoolState::IsLock, false);
    _currentState = &_onGroundState();
}

void PlayerController::FinishReturn() {
    // Must come before `Init`, since `ChangeSkin` builds no model for the dead. After a death the
    // worn id is -1, so a saved skin 3 is built anew, and the model that played dead is replaced.
    _isDead = false;
    Init();
    if (_respawnFX) _respawnFX->Play();
}

// The test makes a second call during a death do nothing, and it vouches for `_anim`, which
// `IEDie` uses unchecked.
void PlayerController::Die() {
    if (IsAnimated()) Start(IEDie());
}

Routine PlayerController::IEDie() {
    GameManager::Vibrate();
    _isDead = true;
    _anim->SetSpeed(1);
    // From here `IsAnimated` is false, which stops the state and the timers.
    _anim->SetState(PlayerAnimState::dead);
    SetActive(_dieFX, true);
    if (_modelManager) _modelManager->OnDead();
    _currentIdSkin = kNoSkin;
    if (_character) _character->OnDead();
    ForceDirection = {};
    SetForceEnviroment({});
    EventPlaySound::Trigger(SoundName::Dead, false);
    OnDead.Invoke();

    co_await Seconds{kReviveOfferDelay};
    // A skip can have brought the character back meanwhile.
    if (_isDead) GuiManager::Instance().ShowReviveCheckpointGUI();
}

// Starts no animation, sound or offer to revive; it marks the death, logs it and tells the
// listeners.
void PlayerController::DeadTrigger() {
    _isDead = true;
    _currentIdSkin = kNoSkin;
    if (const GameManager* game = GameManager::Instance()) game->LogDead("boss");
    OnDead.Invoke();
}

void PlayerController::Capture() {
    _followCamera->SetActive(false);
    if (_anim) _anim->SetState(PlayerAnimState::dead);
    DeadTrigger();
    // Last, so that the listeners of `OnDead` run while the object is still active.
    Object().SetActive(false);
}

void PlayerController::ShowVFXLevelUp() {
    SetActive(_vfxLevelUp, true);
}

}  // namespace hop
