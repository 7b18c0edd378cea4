// How the player's character feels for the ground, a ceiling and a ladder.

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "level/switches/Shake.h"
#include "player/AnimState.h"
#include "player/PlayerController.h"
#include "toolkit/pools/ObjectPooling.h"

namespace hop {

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

}  // namespace hop
