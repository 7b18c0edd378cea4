// How the player's character feels for the ground, a ceiling and a ladder.

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "level/switches/Shake.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "toolkit/pools/ObjectPooling.h"

namespace hop {
namespace {

/// How far below the feet ground must lie for the character to stand on it, rather than on an edge.
constexpr float kFooting = 0.3f;
/// The height above the feet from which the ground below is looked for.
constexpr float kLookFrom = 0.5f;

}  // namespace

void PlayerController::GroundedCheck() {
    if (_jumpTimeCheck > 0) {
        _jumpTimeCheck -= Time::Delta();
        return;
    }

    const Vector3 center = _model->Position() - kUp * _groundedOffset;
    _isGrounded = Physics::CheckSphere(center, _groundedRadius, _groundLayers, Triggers::Ignore);
    if (_isGrounded) {
        ForceDirection = {};
        if (!_isCanJump) _verticalVelocity = 0;
        _isCanJump = true;
        if (_isFalling) Land(center);
        // A platform carries on without the character, and would not be there for a revival.
        if (!MovingPlatForm && IsSafeGround(Object().Position(), kFooting)) _lastGround = Object().Position();
    }
    _isFalling = !_isGrounded;
    if (_anim) _anim->BoolState(PlayerAnimBoolState::IsGround, _isGrounded);
}

void PlayerController::Land(Vector3 point) {
    if (SceneObject* effect = ObjectPooling::GetObject(_jumpPower ? _jumpPowerFX : _templateSmokeLand)) {
        effect->SetPosition(point);
        effect->SkipInterpolation();
    }
    if (!_jumpPower) return;
    if (_shakeJumpPower) _shakeJumpPower->ActiveSwitch();
    EndPowerJump();
}

void PlayerController::TopHeadCheck() {
    const Vector3 center = _model->Position() + kUp * _topHeadOffset;
    _isTopHead = Physics::CheckSphere(center, _topHeadRadius, _topHeadLayers, Triggers::Ignore);
    if (_isTopHead) _verticalVelocity = 0;
}

void PlayerController::LadderCheck() {
    std::optional<RayHit> hit;
    if (_verticalVelocity <= 0) {
        hit =
            Physics::Raycast(_model->Position() + kUp * _ladderOffset, _model->Forward(), _ladderDistance, _laderMask);
    }
    if (!hit) {
        _isLadder = false;
    } else if (!_isLadder && MoveInput.y > 0) {
        GrabLadder(hit->Collider->Object(), hit->Normal);
    }
}

void PlayerController::GrabLadder(const SceneObject& ladder, Vector3 normal) {
    _isLadder = true;
    if (ladder.Children().empty()) {
        _model->SetRotation(LookRotation(-normal));
    } else {
        const SceneObject& grip = *ladder.Children().front();
        _controller->SetEnabled(false);
        Object().SetPosition(Flat(grip.Position()) + kUp * Object().Position().y);
        _model->SetRotation(LookRotation(grip.Forward()));
        _controller->SetEnabled(true);
    }
    _isCanJump = true;
    ChangeState(_onLadderState());
}

bool PlayerController::IsSafeGround(Vector3 feet, float depth) const {
    const Vector3 from = feet + kUp * kLookFrom;
    const std::optional<RayHit> ground =
        Physics::Raycast(from, -kUp, kLookFrom + depth, _groundLayers, Triggers::Ignore);
    if (!ground || _hazardLayers.Contains(ground->Collider->Object().Layer())) return false;
    // A pool of lava lies on a floor, and would take the character on its way down.
    return !Physics::CheckSphere(from, _groundedRadius, _hazardLayers, Triggers::Include) &&
           !Physics::SphereCast(from, _groundedRadius, -kUp, ground->Distance, _hazardLayers, Triggers::Include);
}

}  // namespace hop
