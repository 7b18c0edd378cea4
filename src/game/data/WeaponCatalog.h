#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "game/data/BuyType.h"

namespace hop {

class Inventory;
class Picture;

/// How a weapon fights.
struct WeaponDataAsset {
    static void Describe(Schema<WeaponDataAsset>& schema);

    float SpeedAttack = 0;
    float Damage = 0;
    float Radius = 0;
};

/// One level of a weapon. Its saved state is shared by all levels of its group.
struct InventoryDataAsset {
    static void Describe(Schema<InventoryDataAsset>& schema);

    bool IsUnlock() const;
    void SetIsUnlock(bool isUnlock) const;
    int ProgressUpgrade() const;
    void SetProgressUpgrade(int progress) const;
    /// Rewarded ads watched toward unlocking it.
    int AdsAmountUnlock() const;
    void SetAdsAmountUnlock(int amount) const;

    int ID = 0;  ///< Its group's, once the catalog has started.
    Asset<Picture> Icon;
    std::string Description;
    Template<hop::Inventory> Inventory;
    hop::BuyType BuyType = hop::BuyType::Ads;
    bool IsDefaultUnlock = false;
    Asset<WeaponDataAsset> WeaponData;
    int ExpRequireUpgrade = 0;  ///< The progress needed to upgrade into this level.
    int Coin = 0;
    int AdsAmount = 0;
};

/// A weapon group: one weapon through all its levels.
struct Inventories {
    static void Describe(Schema<Inventories>& schema);

    void Init() const;
    int Level() const;
    void SetLevel(int level) const;
    /// Both are empty past the last level.
    Asset<InventoryDataAsset> InventoryByLevel() const;
    Asset<InventoryDataAsset> InventoryNextLevel() const;
    /// What the shop shows: the current level, or past the end the last. Empty only for a group without levels.
    Asset<InventoryDataAsset> ShownLevel() const;
    bool IsActiveShop() const;
    void SetIsActiveShop(bool isActive) const;
    int ProgressUpgrade() const;
    void SetProgressUpgrade(int progress) const;

    int ID = 0;
    std::vector<Asset<InventoryDataAsset>> Inventory;
    bool IsDefaultActiveShop = false;
    int NextIDActive = 0;  ///< The group that the shop offers once this one is unlocked; -1 for none.
};

/// The weapon catalog.
class InventoryAsset {
public:
    static void Describe(Schema<InventoryAsset>& schema);

    void Init();
    const std::vector<Inventories>& ListInventories() const { return _listInventories; }
    /// A group's current level; empty for an unknown ID.
    Asset<InventoryDataAsset> GetInventoryDataAsset(int id) const;
    /// Null for an unknown ID.
    const Inventories* GetInventoryAsset(int id) const;

    /// An authoring aid: numbers the groups in list order and chains each to the next.
    void AutoAssignInventoriesIDs();

private:
    std::vector<Inventories> _listInventories;
    std::map<int, const Inventories*> _dictInventoryData;
};

}  // namespace hop
