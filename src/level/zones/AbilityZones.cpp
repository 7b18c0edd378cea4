/*
 * Zones look up an ability or the weapon on whatever enters and switch it on or off; a collider
 * without it is ignored. Leaving a zone does nothing, so a permission stays until something else
 * withdraws it.
 */
#include "level/zones/AbilityZones.h"

#include "player/abilities/CharacterGliding.h"
#include "player/abilities/CharacterSnowBall.h"
#include "player/weapons/PlayerWeapon.h"

namespace hop {

void TriggerStartGlinder::OnTriggerEnter(Collider& other) {
    if (auto* glider = Target<CharacterGliding>(other)) glider->IsCanGliding = true;
}

void TriggerEndGlinder::OnTriggerEnter(Collider& other) {
    if (auto* glider = Target<CharacterGliding>(other)) glider->SetEndGliding();
}

void TriggerStartSnowBall::OnTriggerEnter(Collider& other) {
    auto* roller = Target<CharacterSnowBall>(other);
    if (!roller) return;
    roller->IsCanSnowBall = true;
    // Reached only after the null check, so an entrant that cannot roll snowballs does not use the
    // zone up.
    Object().SetActive(false);
}

void TriggerEndSnowball::OnTriggerEnter(Collider& other) {
    if (auto* roller = Target<CharacterSnowBall>(other)) roller->ForceStop();
}

void HideWeapon::OnTriggerEnter(Collider& other) {
    if (auto* weapon = TargetInParents<PlayerWeapon>(other)) weapon->HideWeapon();
}

void TriggerDisarmWeapon::OnTriggerEnter(Collider& other) {
    if (auto* weapon = Target<PlayerWeapon>(other)) weapon->DisarmWeapon();
}

}  // namespace hop
