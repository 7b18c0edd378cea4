/*
 * Hurts a Health in the zone, then closes itself until a countdown runs out. The flag and the
 * timer are shared, so with two targets inside only the first one reported is hurt in each round.
 */
#include "level/hazards/TriggerDamageCaused.h"

#include "player/Health.h"

namespace hop {

void TriggerDamageCaused::Describe(Schema<TriggerDamageCaused>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_damage", &TriggerDamageCaused::_damage);
    schema.Field("_timeDelayBetweenDamage", &TriggerDamageCaused::_timeDelayBetweenDamage).Within(0);
    // The authored value is the wait before the first hit; from then on the same field is the
    // running timer.
    schema.Field("_timeDelayDamage", &TriggerDamageCaused::_timeDelayDamage).Within(0);
}

void TriggerDamageCaused::OnFrame() {
    if (_isCanTriggerDamage) return;
    // Zero still counts as waiting: a delay of 0 drops below zero in one frame, and the next one
    // opens the gate.
    if (_timeDelayDamage >= 0) {
        _timeDelayDamage -= Time::Delta();
    } else {
        _isCanTriggerDamage = true;
    }
}

void TriggerDamageCaused::OnTriggerStay(Collider& other) {
    auto* health = _isCanTriggerDamage ? Target<Health>(other) : nullptr;
    if (!health) return;
    _isCanTriggerDamage = false;
    _timeDelayDamage = _timeDelayBetweenDamage;
    health->TakeDamage(_damage, {});
}

}  // namespace hop
