/*
 * Hands the player a gift before passing on to Switch::Interact, which saves the lever as on and
 * works its actions.
 */
#include "level/switches/GiftLevers.h"

#include "game/data/WeaponCatalog.h"
#include "player/Character.h"
#include "player/abilities/CharacterGliding.h"
#include "player/weapons/PlayerWeapon.h"

namespace hop {

void InteractClaimWeapon::Describe(Schema<InteractClaimWeapon>& schema) {
    schema.Extends<Switch>();
    schema.Field("_inventoryAsset", &InteractClaimWeapon::_inventoryAsset).Required();
}

void InteractClaimWeapon::Initialization() {
    Switch::Initialization();
    // Depends on the weapon, not on the lever's saved state, so a weapon unlocked elsewhere
    // removes the lever too.
    if (_inventoryAsset->IsUnlock()) Object().SetActive(false);
}

void InteractClaimWeapon::Interact(Character* player) {
    // Also true for a lever restored as on, which gives nothing again.
    if (IsOn()) return;
    if (player) _inventoryAsset->SetIsUnlock(true);
    if (auto* weapon = player ? player->Object().GetInParents<PlayerWeapon>() : nullptr) {
        _isActive = true;
        weapon->InitWeapon(_inventoryAsset);
    }
    Switch::Interact(player);
}

void InteractGlinder::Interact(Character* player) {
    if (IsOn()) return;
    if (auto* glider = player ? player->Get<CharacterGliding>() : nullptr) glider->IsCanGliding = true;
    Switch::Interact(player);
}

}  // namespace hop
