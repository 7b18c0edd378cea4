/*
 * Puts the player's character together and drives it: it registers the tunable fields, finds the
 * sibling components, and hands each frame and physics step to the one state that `_currentState`
 * points at. Buttons arrive as events and may change that state, while stick values arrive through
 * the input hub and are only stored for the motion code to read. `ChangeState` swaps states with
 * an exit and an enter step; `AbandonState`, used on the way back to life, sets the pointer
 * without the exit. Frames and steps do nothing while there is no model or the model plays dead.
 */
#include "player/PlayerController.h"

#include "engine/physics/CharacterMover.h"
#include "engine/render/ParticleSystem.h"
#include "level/movers/MovingPlatform.h"
#include "level/switches/Shake.h"
#include "player/AnimState.h"
#include "player/Character.h"
#include "player/CharacterData.h"
#include "player/Health.h"
#include "player/RangeShadow.h"
#include "player/TriggerMagnet.h"
#include "player/abilities/CharacterOrientation.h"
#include "player/input/UICanvasControllerInput.h"
#include "player/weapons/PlayerWeapon.h"
#include "toolkit/ButtonAction.h"

namespace hop {

void PlayerController::Describe(Schema<PlayerController>& schema) {
    // These two parts are used without a null test by the motion code, so they have to be there.
    schema.Needs<CharacterMover>();
    schema.Needs<CharacterOrientation>();

    schema.Field("_moveSpeed", &PlayerController::_moveSpeed);
    schema.Field("_ladderSpeed", &PlayerController::_ladderSpeed);
    schema.Field("_speedJetPack", &PlayerController::_speedJetPack);
    schema.Field("_jumpHeight", &PlayerController::_jumpHeight);
    schema.Field("_jumpHeightLadder", &PlayerController::_jumpHeightLadder);
    schema.Field("_jumpBonus", &PlayerController::_jumpBonus);
    schema.Field("_gravity", &PlayerController::_gravity);
    schema.Field("_terminalVelocity", &PlayerController::_terminalVelocity);
    schema.Field("_jumpTimeCheckGround", &PlayerController::_jumpTimeCheckGround);
    schema.Field("_jumpTimeout", &PlayerController::_jumpTimeout);
    schema.Field("_fallTimeout", &PlayerController::_fallTimeout);
    schema.Field("iceLayer", &PlayerController::iceLayer);
    schema.Field("iceInertia", &PlayerController::iceInertia);
    schema.Field("iceFriction", &PlayerController::iceFriction);
    schema.Field("_timeStun", &PlayerController::_timeStun).Within(0);

    schema.Field("_groundedOffset", &PlayerController::_groundedOffset);
    schema.Field("_groundedRadius", &PlayerController::_groundedRadius);
    schema.Field("_groundLayers", &PlayerController::_groundLayers).Required();
    schema.Field("_hazardLayers", &PlayerController::_hazardLayers);
    schema.Field("_ladderOffset", &PlayerController::_ladderOffset);
    schema.Field("_ladderDistance", &PlayerController::_ladderDistance);
    schema.Field("_laderMask", &PlayerController::_laderMask);
    schema.Field("_topHeadOffset", &PlayerController::_topHeadOffset);
    schema.Field("_topHeadRadius", &PlayerController::_topHeadRadius);
    schema.Field("_topHeadLayers", &PlayerController::_topHeadLayers);
    schema.Field("Magnet", &PlayerController::Magnet);

    schema.Field("_mainCamera", &PlayerController::_mainCamera);
    schema.Field("_followCamera", &PlayerController::_followCamera).Required();
    schema.Field("_cameraPosInit", &PlayerController::_cameraPosInit).Required();
    schema.Field("_cameraTarget", &PlayerController::_cameraTarget).Required();
    schema.Field("_topClamp", &PlayerController::_topClamp);
    schema.Field("_bottomClamp", &PlayerController::_bottomClamp);
    schema.Field("_lockCameraPosition", &PlayerController::_lockCameraPosition);
    schema.Field("SpeedRotate", &PlayerController::SpeedRotate);

    schema.Field("_model", &PlayerController::_model).Required();
    schema.Field("_templateSmokeLand", &PlayerController::_templateSmokeLand);
    schema.Field("_jumpPowerFX", &PlayerController::_jumpPowerFX);
    schema.Field("_jumpPowerRangeShadow", &PlayerController::_jumpPowerRangeShadow);
    schema.Field("_shakeJumpPower", &PlayerController::_shakeJumpPower);
    schema.Field("_respawnFX", &PlayerController::_respawnFX);
    schema.Field("_dieFX", &PlayerController::_dieFX);
    schema.Field("_energyFX", &PlayerController::_energyFX);
    schema.Field("_stunFX", &PlayerController::_stunFX);
    schema.Field("_vfxLevelUp", &PlayerController::_vfxLevelUp);

    schema.Operation("Die", &PlayerController::Die);
    schema.Operation("AddForce", &PlayerController::AddForce);
    schema.Operation("RegisterInput", &PlayerController::RegisterInput);
    schema.Operation("UnsubscribeInput", &PlayerController::UnsubscribeInput);
}

// The four parts that the schema does not demand may be null, and are tested wherever they are
// used.
void PlayerController::OnCreate() {
    InitCamera();
    _controller = Get<CharacterMover>();
    _orientation = Get<CharacterOrientation>();
    _character = Get<Character>();
    _playerWeapon = Get<PlayerWeapon>();
    _playerData = Get<CharacterData>();
    _health = Get<Health>();
    // The pointer leads into `_states`, so building the states again would leave it dangling. No
    // enter step runs here.
    _currentState = &_states.emplace(*this).Ground;
}

void PlayerController::OnEnable() {
    Listen(&PlayerController::OnEvent);
}

// It asks the animation, not `_isDead`: `DeadTrigger` by itself does not change the answer,
// `IEDie` and `Capture` do.
bool PlayerController::IsAnimated() const {
    return _anim && _anim->State() != PlayerAnimState::dead;
}

// Boosters and stun count down only here, so a shield keeps its remaining time while the character
// plays dead. Stun comes last: the state still sees it in the frame in which it runs out.
void PlayerController::OnFrame() {
    if (!IsAnimated()) return;
    TickBoosters();
    _currentState->OnUpdate();
    TickStun();
}

void PlayerController::OnPhysicsStep() {
    if (IsAnimated()) _currentState->OnFixUpdate();
}

bool PlayerController::IsActing() const {
    return IsStateEqual(_states->Attack) || IsStateEqual(_states->Interact);
}

// Asking for the current state does nothing, so its enter step is not repeated. From Ground to
// Attack to Interact, `_previusState` stays Ground, and going back from either action leads there.
void PlayerController::ChangeState(PlayerStateMachine& newState) {
    if (!_currentState || IsStateEqual(newState)) return;
    Log::Info("{}_ Change state__{}", _currentState->Name(), newState.Name());
    // An action is never gone back to: two that interrupt each other would take turns for ever.
    if (!IsActing()) _previusState = _currentState;
    // The exit step runs while the old state is still current. The animation speed, which a ladder
    // may have set to 0, is restored before the enter step, so that the new state can choose its
    // own.
    _currentState->OnExit();
    _currentState = &newState;
    if (_anim) _anim->SetSpeed(1);
    _currentState->OnEnter();
}

// One step deep only: after Ground to Ladder, a first call returns to Ground and a second to
// Ladder again. Without a previous state it does nothing.
void PlayerController::BackToPreviusState() {
    if (_previusState) ChangeState(*_previusState);
}

void PlayerController::OnEvent(const EventButtonClick& event) {
    if (IsLockControl || _isDead) return;
    if (event.BtnType == ButtonType::Jump) TryJump();
    if (event.BtnType == ButtonType::Glinder) ToggleGlider();
}

// The rest runs down only on the ground or a ladder, and being airborne refills it, so it is
// counted from the landing. A ladder counts as a hold even when the probe finds no ground.
bool PlayerController::CanJump() const {
    const bool isHeld = (IsStateEqual(_states->Ground) && _isGrounded) || IsStateEqual(_states->Ladder);
    return isHeld && _isCanJump && _jumpTimeoutDelta <= 0;
}

// The ladder is left first, so that the take-off has the last word on vertical speed and
// animation. On the ground that change does nothing.
void PlayerController::TryJump() {
    if (!CanJump()) return;
    ChangeState(_onGroundState());
    _isCanJump = false;
    AddForce(_jumpHeight);
}

void PlayerController::ToggleGlider() {
    Log::Info("Click");
    if (IsGlinder()) {
        ChangeState(_onGroundState());
    } else {
        ChangeState(OnGliderState());
    }
}

// `this` is both what the callbacks write to and the key by which `UnsubscribeInput` removes them.
// A value stays in force until the next callback, so a held stick needs no repeats.
void PlayerController::RegisterInput() {
    UICanvasControllerInput& hub = UICanvasControllerInput::Instance();
    hub.Move.Add(this, [this](Vector2 value) { UpdateMoveInput(value); });
    hub.Look.Add(this, [this](Vector2 value) { UpdateLookInput(value); });
    hub.Jetpack.Add(this, [this](int value) { UpdateJetpackInput(value); });
}

void PlayerController::UnsubscribeInput() {
    UICanvasControllerInput& hub = UICanvasControllerInput::Instance();
    hub.Move.Remove(this);
    hub.Look.Remove(this);
    hub.Jetpack.Remove(this);
}

}  // namespace hop
