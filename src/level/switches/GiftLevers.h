#pragma once

#include "level/switches/Switch.h"

namespace hop {

/// A lever that gives the player a weapon, and is gone once that weapon is owned.
class InteractClaimWeapon : public Switch {
public:
    static void Describe(Schema<InteractClaimWeapon>& schema);

    void Interact(Character* player) override;

private:
    void Initialization() override;

    Asset<InventoryDataAsset> _inventoryAsset;
};

/// A lever that gives the player the glider.
class InteractGlinder : public Switch {
public:
    void Interact(Character* player) override;
};

}  // namespace hop
