/*
 * Runs a trap through a there-and-back cycle. OnFrame waits until the zone holds a target, Rush
 * carries the object to the far point, and GoBack returns it after a rest. _isAttack stays set
 * until the return is complete, so that no second rush starts in between.
 */
#include "level/hazards/MoveAttack.h"

#include "engine/tween/Tween.h"
#include "level/hazards/Detectors.h"

namespace hop {

void MoveAttack::Describe(Schema<MoveAttack>& schema) {
    schema.Field("_detectTarget", &MoveAttack::_detectTarget);
    schema.Field("_pointA", &MoveAttack::_pointA).Required();
    schema.Field("_pointB", &MoveAttack::_pointB).Required();
    schema.Field("_durationMove", &MoveAttack::_durationMove).Within(0);
    schema.Field("_delayTime", &MoveAttack::_delayTime).Within(0);
}

void MoveAttack::OnEnable() {
    if (_pointA) Object().SetPosition(_pointA->Position());
}

void MoveAttack::OnFrame() {
    if (_isAttack || !_detectTarget || !_detectTarget->Target() || !_pointA || !_pointB) return;
    _isAttack = true;
    // Both positions are read once and handed along, so points that move during the run do not
    // bend it.
    Rush(_pointA->Position(), _pointB->Position());
}

void MoveAttack::Rush(Vector3 home, Vector3 goal) {
    Object().SetPose(home, LookRotation(goal - home));
    Tween::Move(this, Object(), goal, _durationMove).OnComplete([this, home, goal] { GoBack(home, goal); });
}

void MoveAttack::GoBack(Vector3 home, Vector3 goal) {
    // It turns at once and rests facing home, since the delay holds back only the move. With the
    // defaults a cycle takes 2 + 2 + 2 = 6 seconds.
    Object().SetRotation(LookRotation(home - goal));
    Tween::Move(this, Object(), home, _durationMove).SetDelay(_delayTime).OnComplete([this] { _isAttack = false; });
}

}  // namespace hop
