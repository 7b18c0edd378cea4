/*
 * Answers the questions that end a brain's states: about the target, distances and elapsed time.
 * The trigger decision also sets the brain's target, which the others read through Target().
 */
#include "enemies/brain/AIDecisions.h"

#include "level/TargetZone.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"

namespace hop {

bool AIDecisionCheckTarget::Decide() {
    if (!Target()) return false;
    const auto* player = Target()->Get<PlayerController>();
    // A target without a PlayerController cannot be dead, so it counts as alive.
    return !player || !player->IsDead();
}

void AIDecisionDetectTarget::Describe(Schema<AIDecisionDetectTarget>& schema) {
    schema.Extends<AIDecision>();
    schema.Field("_targetMask", &AIDecisionDetectTarget::_targetMask).Required();
}

void AIDecisionDetectTarget::Notice(Collider& other, bool isInside) {
    // Filters entries and exits alike, so colliders on other layers neither set nor clear the
    // target.
    if (!IsOnLayers(other, _targetMask)) return;
    if (_brain) _brain->SetTarget(isInside ? &other : nullptr);
    _isTrigger = isInside;
}

void AIDistanceDecision::Describe(Schema<AIDistanceDecision>& schema) {
    schema.Extends<AIDecision>();
    schema.Field("_distance", &AIDistanceDecision::_distance);
    schema.Field("_compareType", &AIDistanceDecision::_compareType);
}

bool AIDistanceDecision::Compare(Vector3 point) const {
    const float distance = Distance(Object().Position(), point);
    // With a limit of 5, GreaterThan accepts 5 and 7 but not 3, while Equal accepts exactly 5.
    if (distance == _distance) return true;
    return _compareType == (distance > _distance ? CompareType::GreaterThan : CompareType::LessThan);
}

void AIDecisionExitTime::Describe(Schema<AIDecisionExitTime>& schema) {
    schema.Extends<AIDecision>();
    schema.Field("_timeExit", &AIDecisionExitTime::_timeExit).Within(0);
}

bool AIDecisionExitTime::Decide() {
    // OnEnterState refills _time, so entering the state again starts the wait over.
    return CountDown(_time);
}

}  // namespace hop
