/*
 * Rolls a snowball while the character runs on the ground, and releases it when the character
 * stops, leaves the ground or dies. OnFrame picks one step per frame, to start, grow or launch,
 * with _isSnow telling whether a ball is being rolled. A launch starts the pause that holds back
 * the next ball.
 */
#include "player/abilities/CharacterSnowBall.h"

#include "level/breakables/Snowball.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"

namespace hop {

void CharacterSnowBall::Describe(Schema<CharacterSnowBall>& schema) {
    schema.Needs<PlayerController>();
    schema.Field("_poolerSnowBall", &CharacterSnowBall::_poolerSnowBall).Required();
    schema.Field("_scaleSpeed", &CharacterSnowBall::_scaleSpeed);
    schema.Field("_timeDelay", &CharacterSnowBall::_timeDelay).Within(0);
    schema.Field("_scaleStart", &CharacterSnowBall::_scaleStart);
    schema.Field("IsCanSnowBall", &CharacterSnowBall::IsCanSnowBall);
    schema.Operation("ForceStop", &CharacterSnowBall::ForceStop);
}

void CharacterSnowBall::OnStart() {
    _controller = Get<PlayerController>();
}

void CharacterSnowBall::OnFrame() {
    if (!IsCanSnowBall || !CountDown(_delay)) return;
    if (IsZero(_controller->MoveInput) || !_controller->IsGrounded() || _controller->IsDead()) {
        AddForce();
    } else if (_isSnow) {
        Grow();
    } else {
        SnowStart();
    }
}

void CharacterSnowBall::SnowStart() {
    _isSnow = true;
    _snowBall = &_poolerSnowBall.SpawnRecycle();
    SceneObject& ball = _snowBall->Object();
    // The ball comes from a pool, so its position, rotation and scale are all set afresh under the
    // new parent.
    ball.SetParent(_poolerSnowBall.PlaceSpawn, Keep::Local);
    ball.SetLocalPosition({});
    ball.SetLocalRotation({});
    ball.SetLocalScale(Vector3(_scaleStart));
    _snowBall->ResetBall();
    ball.SetActive(true);
}

void CharacterSnowBall::Grow() {
    // The ball may be gone although _isSnow is still set.
    if (!_snowBall) return;
    SceneObject& ball = _snowBall->Object();
    const Vector3 scale = ball.LocalScale() + _scaleSpeed * Time::Delta();
    // Growth is added to each axis alike, and x stands for all three in the limit. From 10 at a
    // speed of 5, the scale reaches 20 after 2 seconds if MaxScale allows it.
    ball.SetLocalScale(scale.x < _snowBall->MaxScale() ? scale : Vector3(_snowBall->MaxScale()));
}

void CharacterSnowBall::AddForce() {
    // OnFrame calls this on every idle frame, so without this test the pause would keep
    // restarting.
    if (!_isSnow) return;
    _isSnow = false;
    _delay = _timeDelay;
    if (!_snowBall) return;
    // Detached first, so that the ball no longer follows the character.
    _snowBall->Object().SetParent(nullptr);
    _snowBall->SetDestination(_controller->ModelParent()->Forward());
}

void CharacterSnowBall::ForceStop() {
    IsCanSnowBall = false;
    AddForce();
}

}  // namespace hop
