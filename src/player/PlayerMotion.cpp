// How the player's character moves: on the ground, on a ladder and by jetpack.

#include "engine/physics/CharacterMover.h"
#include "level/movers/MovingPlatform.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "player/RangeShadow.h"
#include "player/abilities/CharacterOrientation.h"
#include "toolkit/Switching.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {
namespace {

/// The vertical speed that keeps a standing character pressed to the ground.
constexpr float kClingSpeed = -2;

}  // namespace

void PlayerController::Move(Vector3 move) {
    _controller->Move(move);
}

// Stun silences the stick, but gravity, pushes and platforms still carry the character. With a
// speed of 2, the booster on and a map bonus of 1, `_speed` is 1 + 2 * 2 = 5, and a stick pushed
// halfway gives 2.5.
void PlayerController::Move() {
    if (_isDead || IsLockControl) return;
    _speed = Boosted(IsZero(MoveInput) ? 0 : _moveSpeed);
    if (!_isStun) _orientation->SetDirection(InputDirection());
    RidePlatform();

    const Quaternion view = ViewRotation();
    const Vector2 stick = _isStun ? Vector2() : MoveInput;
    const Vector3 wanted =
        (Normalized(Flat(view * kRight)) * stick.x + Normalized(Flat(view * kForward)) * stick.y) * _speed;
    // With shares of 0.95 and 0.05 and a wanted speed of 5, a start from rest gives 0.25, then
    // 0.4875, and creeps towards 5. The shares must add up to 1 for ice to reach walking speed.
    moveDirection = isOnIce ? moveDirection * iceFriction + wanted * iceInertia : wanted;

    // Every term is a velocity, and time is multiplied in once, here.
    Move((moveDirection + kUp * _verticalVelocity + _forceEnviroment + outside + ForceDirection) * Time::Delta());
    ShowGroundMotion();
}

// A rising platform must not work against the cling speed, and a sinking one needs it to keep
// contact. The sinking case overrides even an upward speed, which is why `AddForce` lets go of the
// platform first.
void PlayerController::RidePlatform() {
    outside = MovingPlatForm ? MovingPlatForm->Velocity : Vector3();
    if (outside.y > 0 && _verticalVelocity < 0) _verticalVelocity = 0;
    if (outside.y < 0) _verticalVelocity = kClingSpeed;
}

void PlayerController::ShowGroundMotion() {
    if (!_anim) return;
    _anim->BoolState(PlayerAnimBoolState::IsMoving, !IsZero(InputDirection()));
    // An attack keeps its own animation; only the moving flag is updated.
    if (IsStateEqual(_onAttackState())) return;
    if (_isGrounded) {
        _anim->SetState(IsZero(MoveInput) ? PlayerAnimState::idle : PlayerAnimState::run);
    } else if (_fallTimeoutDelta < 0 && _controller->Velocity().y < 0) {
        _anim->SetState(PlayerAnimState::fall);
    }
}

// Only the stick's vertical part counts, and it is normalized: 0.3 climbs as fast as 1, and a
// purely sideways stick stops the climb and freezes the animation.
void PlayerController::LadderMove() {
    // A ladder holds the character as the ground does, however it was grabbed.
    RestBeforeJump();
    if (_isDead || _isStun || !_anim) return;
    _speed = Boosted(IsZero(MoveInput) ? 0 : _ladderSpeed);
    const Vector3 climb = Normalized(kUp * MoveInput.y);
    _anim->SetSpeed(IsZero(climb) ? 0 : Ratio(_speed, _ladderSpeed));
    Move(climb * _speed * Time::Delta());

    // Past the top, a small hop carries the character over the edge. `TakeOff` is used directly,
    // so there is no jump bonus, sound or probe rest.
    if (!_isLadder) {
        ChangeState(_onGroundState());
        TakeOff(_jumpHeightLadder);
    }
    if (MoveInput.y < 0 && _isGrounded) {
        _isLadder = false;  // Or it could not be grabbed again without looking away first.
        ChangeState(_onGroundState());
    }
}

// Gravity has no part in this: with `JetpackInput` at 0 and no push, the height holds.
void PlayerController::JetpackMove() {
    // A flight does not feel for the ground, so what was found before it is out of date by its end.
    _isGrounded = false;
    if (_isDead || _isStun) return;
    _speed = Boosted(_moveSpeed);
    EndPowerJump();
    Vector3 velocity = kUp * (static_cast<float>(JetpackInput) * _speedJetPack) + _forceEnviroment;
    // Tested because `_directionMove` returns the last heading when the stick is at rest, which
    // would make the character drift.
    if (!IsZero(MoveInput)) velocity += _directionMove() * _speed;
    Move(velocity * Time::Delta());
    _orientation->SetDirection(InputDirection());
}

Vector3 PlayerController::_directionMove() {
    const Vector3 direction = InputDirection();
    if (!IsZero(direction)) _targetRotation = Yaw(direction) + EulerAngles(ViewRotation()).y;
    return Euler(0, _targetRotation, 0) * kForward;
}

void PlayerController::JumpAndGravity() {
    if (_isGrounded) {
        _fallTimeoutDelta = _fallTimeout;
        // Gravity would otherwise pile up while standing, and a step off a ledge would begin at
        // full falling speed.
        if (_verticalVelocity < 0) _verticalVelocity = kClingSpeed;
        RestBeforeJump();
    } else {
        _jumpTimeoutDelta = _jumpTimeout;
        // Stops just below zero, the value that `ShowGroundMotion` waits for before it shows a
        // fall.
        if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= Time::Delta();
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += _gravity * Time::Delta();
}

void PlayerController::RestBeforeJump() {
    if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= Time::Delta();
}

void PlayerController::AddForce(float force) {
    if (_isDead || _isStun) return;
    if (IsGlinder()) ChangeState(_onGroundState());
    MovingPlatForm = nullptr;
    // The probe rests now, so that it cannot cancel the take-off; meanwhile the character is off the ground.
    _jumpTimeCheck = _jumpTimeCheckGround;
    _isGrounded = false;
    // The speed is set, not added, so a jump in mid-fall rises as high as one from the ground. A
    // bonus of 1 on a height of 1.2 gives 2.2.
    TakeOff((BonusJumpForce + force) * _jumpBonus);
    _jumpPower = BonusJumpForce > 0;
    EventPlaySound::Trigger(SoundName::Jump, false);
}

// Speed from height: 1.2 under a gravity of -15 gives the root of 36, or 6. The floor of 0 keeps a
// negative height from yielding NaN.
void PlayerController::TakeOff(float height) {
    _verticalVelocity = std::sqrt(std::max(-2 * _gravity * height, 0.f));
    if (!_anim) return;
    _anim->BoolState(PlayerAnimBoolState::IsGround, false);
    _anim->SetState(PlayerAnimState::jump);
}

// Rising takes as long as falling from the same height. With a height of 1.2, gravity -15 and a
// rise of 0.9, that is 0.4 up and 0.2 down, 0.6 in all.
float PlayerController::FlightTime(float rise) const {
    const float height = (BonusJumpForce + _jumpHeight) * _jumpBonus;
    const auto fallTime = [&](float drop) { return std::sqrt(std::max(Ratio(-2 * drop, _gravity), 0.f)); };
    return rise < height ? fallTime(height) + fallTime(height - rise) : 0;
}

void PlayerController::EndPowerJump() {
    if (_jumpPower) SetActive(_jumpPowerRangeShadow, false);
    _jumpPower = false;
}

// An upward push also cancels a jump's own rise. The dead animation must not be replaced here, or
// `IsAnimated` would turn true again.
void PlayerController::SetForceEnviroment(Vector3 push) {
    _forceEnviroment = push;
    if (push.y <= 0) return;
    _verticalVelocity = 0;
    if (_anim && !_isDead && !IsActing()) _anim->SetState(PlayerAnimState::jump);
}

// A flat addition that the booster does not double. A negative one slows the character and shows
// no effect.
void PlayerController::SetBonusSpeedMap(float bonus) {
    _speedBonusMap = bonus;
    SetActive(_energyFX, bonus > 0);
}

}  // namespace hop
