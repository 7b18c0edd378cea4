#pragma once

#include "engine/Core.h"

namespace hop {

enum class WeaponType { Projectile, Melee };

/// Base of whatever a character or a robot can hold.
class Inventory : public Component {
public:
    static void Describe(Schema<Inventory>& schema) { schema.Field("ID", &Inventory::ID); }

    int ID = 0;
};

}  // namespace hop
