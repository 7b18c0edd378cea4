/*
 * Hands speed and jump bonuses to the player on entry. There are no timers: RangeJumpForce takes
 * its bonus back on exit, while the others leave theirs standing. TriggerEnergy also remembers the
 * player, so that its Active operation works without a new touch.
 */
#include "level/zones/BonusZones.h"

#include "player/PlayerController.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void BonusSpeed::Describe(Schema<BonusSpeed>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_speedBonus", &BonusSpeed::_speedBonus);
}

void BonusSpeed::OnTriggerEnter(Collider& other) {
    if (auto* player = Target<PlayerController>(other)) player->SetBonusSpeedMap(_speedBonus);
}

void BonusJumpForce::Describe(Schema<BonusJumpForce>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_bonusJumpForce", &BonusJumpForce::_bonusJumpForce);
    schema.Field("_sfxForce", &BonusJumpForce::_sfxForce);
}

void BonusJumpForce::OnTriggerEnter(Collider& other) {
    auto* player = Target<PlayerController>(other);
    if (!player) return;
    // Assigned, not added: after a zone of 3 and then one of 5 the bonus is 5, not 8.
    player->BonusJumpForce = _bonusJumpForce;
    if (!_sfxForce) return;
    // Moved before it is switched on, so that it does not appear at the place of its last use.
    _sfxForce->SetPosition(player->Object().Position());
    _sfxForce->SetActive(true);
}

void RangeJumpForce::Describe(Schema<RangeJumpForce>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_jumpForce", &RangeJumpForce::_jumpForce);
}

void RangeJumpForce::Grant(const Collider& other, float height) const {
    // Entry passes _jumpForce and exit passes 0, so leaving also clears a jump bonus that another
    // zone gave in the meantime.
    if (auto* player = Target<PlayerController>(other)) player->BonusJumpForce = height;
}

void TriggerEnergy::Describe(Schema<TriggerEnergy>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_speed", &TriggerEnergy::_speed);
    schema.Operation("Active", &TriggerEnergy::Active);
}

void TriggerEnergy::OnTriggerEnter(Collider& other) {
    if (!IsTarget(other)) return;
    if (!_controller) _controller = TargetInParents<PlayerController>(other);
    Active();
}

void TriggerEnergy::Active() {
    if (!_controller) return;
    _controller->SetBonusSpeedMap(_speed);
    EventPlaySound::Trigger(SoundName::Energy, false);
}

}  // namespace hop
