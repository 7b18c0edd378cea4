/*
 * A stair sinks towards a lowered position while a target stands on it and climbs back after the
 * target leaves. The trigger callbacks only set two flags; the movement itself happens each frame,
 * with separate speeds for falling and rising.
 */
#include "level/platforms/Stair.h"

#include "level/TargetZone.h"
#include "level/movers/Approach.h"

namespace hop {
namespace {

constexpr float kRestDistance = 0.1f;

}  // namespace

void Stair::Describe(Schema<Stair>& schema) {
    schema.Extends<TriggerTrack>();
    schema.Field("_targetMask", &Stair::_targetMask).Required();
    schema.Field("_speedFall", &Stair::_speedFall);
    schema.Field("_speedRevive", &Stair::_speedRevive);
    schema.Field("_offsetDrop", &Stair::_offsetDrop);
    schema.Operation("Active", &Stair::Active);
    schema.Operation("UnActive", &Stair::UnActive);
}

void Stair::Active() {
    _isDrop = true;
}

void Stair::UnActive() {
    _isDrop = false;
    _isRevive = true;
}

void Stair::OnStart() {
    // Both positions are fixed in world space here, so repeated drops don't add up.
    _startPos = Object().Position();
    _dropPos = _startPos + _offsetDrop;
}

void Stair::OnFrame() {
    if (_isDrop) Approach(Object(), _dropPos, _speedFall);
    if (!_isRevive) return;
    // The distance is tested before the move, so the frame that finds the stair within 0.1 of home
    // still takes one last step.
    _isRevive = Distance(Object().Position(), _startPos) >= kRestDistance;
    Approach(Object(), _startPos, _speedRevive);
}

void Stair::OnTriggerEnter(Collider& other) {
    TriggerTrack::OnTriggerEnter(other);
    if (!IsOnLayers(other, _targetMask)) return;
    // `Active` leaves this flag alone, so a rise in progress is cancelled here; otherwise both
    // moves would pull on the stair in the same frame.
    _isRevive = false;
    Active();
}

void Stair::OnTriggerExit(Collider& other) {
    if (IsOnLayers(other, _targetMask)) UnActive();
}

}  // namespace hop
