#pragma once

#include "engine/Core.h"

// The small panels of the weapon shop.

namespace hop {

class Image;
class Text;
struct Inventories;
struct InventoryDataAsset;
struct WeaponDataAsset;

/// A weapon's figures.
class UIStat : public Component {
public:
    static void Describe(Schema<UIStat>& schema);

    void Init(const WeaponDataAsset* weaponData);

private:
    Ref<Text> _txtDamage;
    Ref<Text> _txtSpeedAttack;
    Ref<Text> _txtRadius;
};

/// Shows how far a weapon is from its next level.
class UIUpgradeWeapon : public Component {
public:
    static void Describe(Schema<UIUpgradeWeapon>& schema);

    void Initialization(const Inventories& group);
    /// Progress cannot be bought.
    void ButtonClickBuyExp() {}

private:
    Ref<Image> _imgCurrentLevelIcon;
    Ref<Image> _imgNextLevelIcon;
    Ref<Text> _txtProgress;
    const Inventories* _inventoryAsset = nullptr;
    Asset<InventoryDataAsset> _inventoryCurrent;
    Asset<InventoryDataAsset> _inventoryNextLevel;
};

}  // namespace hop
