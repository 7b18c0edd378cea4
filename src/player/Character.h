#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

class AnimState;
class CharacterAbilities;
class PlayerController;
struct InventoryDataAsset;

/// Gathers the abilities on and below the player's object, and tells them of death and revival.
class Character : public Component {
public:
    static void Describe(Schema<Character>& schema);

    AnimState* Anim() const;
    void OnDead();
    void OnRevive();

    /// What the character carries, for switches that ask for an item.
    std::vector<Asset<InventoryDataAsset>> ListInventories;

private:
    void OnCreate() override;

    Ref<PlayerController> _playerControl;
    std::vector<Ref<CharacterAbilities>> _listAbilities;
};

}  // namespace hop
