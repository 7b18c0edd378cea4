/*
 * Moves objects when a driver activates them. InteractMoveNormal hands its whole slide to a tween,
 * while InteractMovePlatform only stores a target and a speed, which OnPhysicsStep then works
 * through.
 */
#include "level/switches/MoveActions.h"

#include "engine/tween/Tween.h"
#include "level/movers/Approach.h"

namespace hop {

void InteractMoveNormal::Describe(Schema<InteractMoveNormal>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_targetDirection", &InteractMoveNormal::_targetDirection);
    schema.Field("_duration", &InteractMoveNormal::_duration).Within(0);
    schema.Field("_delay", &InteractMoveNormal::_delay).Within(0);
}

void InteractMoveNormal::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    // The base call has to come first, as it makes sure that _originPosition is set. Counting from
    // there keeps repeats from adding up: from (0, 0, 5) an unrotated offset of (2, 0, 0) ends at
    // (2, 0, 5) each time.
    Tween::Move(this, Object(), _originPosition + Object().Rotation() * _targetDirection, _duration).SetDelay(_delay);
}

void InteractMovePlatform::Describe(Schema<InteractMovePlatform>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_startPlatform", &InteractMovePlatform::_startPlatform).Required();
    schema.Field("_endPlatform", &InteractMovePlatform::_endPlatform).Required();
    schema.Field("_speedActive", &InteractMovePlatform::_speedActive);
    schema.Field("_speedUnactive", &InteractMovePlatform::_speedUnactive);
}

void InteractMovePlatform::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    HeadFor(_endPlatform, _speedActive);
}

void InteractMovePlatform::HeadFor(const SceneObject* point, float speed) {
    if (!point) return;
    _speed = speed;
    // Copied once, so a point that moves later does not redirect the platform. A new call replaces
    // target and speed even midway.
    _targetPoint = point->Position();
    _isMoving = true;
}

void InteractMovePlatform::OnPhysicsStep() {
    if (_isMoving && Approach(Object(), _targetPoint, _speed)) _isMoving = false;
}

}  // namespace hop
