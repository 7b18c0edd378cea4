/*
 * Moves objects in straight lines between two points fixed in world space before the motion
 * begins. Each frame advances the object through `Approach`, and reaching an end either swaps the
 * target or stops the motion.
 */
#include "level/movers/StraightMovers.h"

#include "level/movers/Approach.h"

namespace hop {
namespace {

constexpr float kTrapTurnDistance = 0.1f;

}  // namespace

void TrapMovement::Describe(Schema<TrapMovement>& schema) {
    schema.Field("_distance", &TrapMovement::_distance);
    schema.Field("_isVertical", &TrapMovement::_isVertical);
    schema.Field("_speed", &TrapMovement::_speed);
    schema.Field("_isStartPos", &TrapMovement::_isStartPos);
}

// Both ends are worked out before `OnStart` shifts the object to one of them. Placed at height 5,
// upright, with distance 1, it runs between 6 and 4.
void TrapMovement::OnCreate() {
    const Vector3 reach = (_isVertical ? Object().Up() : Object().Forward()) * _distance;
    _startPos = Object().Position() + reach;
    _endPos = Object().Position() - reach;
}

void TrapMovement::OnStart() {
    _targetPos = _isStartPos ? _startPos : _endPos;
    Object().SetPosition(_targetPos);
}

void TrapMovement::OnFrame() {
    if (Distance(Object().Position(), _targetPos) < kTrapTurnDistance) {
        // The target itself records the direction: if it equals the start, the end comes next, and
        // otherwise the start.
        _targetPos = IsZero(_targetPos - _startPos) ? _endPos : _startPos;
    }
    Approach(Object(), _targetPos, _speed);
}

void ActionMove::Describe(Schema<ActionMove>& schema) {
    schema.Field("_destination", &ActionMove::_destination);
    schema.Field("_moveType", &ActionMove::_moveType);
    schema.Field("_speed", &ActionMove::_speed);
    schema.Operation("Active", &ActionMove::Active);
}

void ActionMove::OnStart() {
    _origin = Object().Position();
    // The offset is turned by the rotation held at this moment, so later turns of the object don't
    // bend the path.
    _endDestination = _origin + Object().Rotation() * _destination;
    _isMoveToDestination = true;
    _currentDestination = _endDestination;
}

void ActionMove::OnFrame() {
    if (!_isMoving || !Approach(Object(), _currentDestination, _speed)) return;
    // Reaching this point means the object has arrived; a linear move then waits for another
    // `Active`.
    if (_moveType == MoveTypes::Linear) {
        _isMoving = false;
        return;
    }
    _isMoveToDestination = !_isMoveToDestination;
    _currentDestination = _isMoveToDestination ? _endDestination : _origin;
}

}  // namespace hop
