#pragma once

#include "engine/Core.h"
#include "level/pickups/BoosterType.h"

namespace hop {

/// A pickup that opens the offer of a booster.
class BoosterMap : public Component {
public:
    static void Describe(Schema<BoosterMap>& schema);

    void ActivateBooster();

private:
    BoosterType _boosterType = BoosterType::None;
};

/// A stall that opens the shop.
class ShopOpen : public Component {
public:
    static void Describe(Schema<ShopOpen>& schema);

    void TriggerStoreOpen();
};

}  // namespace hop
