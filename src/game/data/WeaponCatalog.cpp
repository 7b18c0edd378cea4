/*
 * Describes the weapons as groups of levels and keeps the player's state for each group. The
 * assets are authored; unlocks, watched ads, progress, level and shop presence are saved under a
 * prefix and the group's ID. Init() copies each group's ID into its levels, so that a level reads
 * the same saved state as its group, and then indexes the groups for lookup by ID. It has to run
 * before either is used.
 */
#include "game/data/WeaponCatalog.h"

#include "engine/render/Picture.h"
#include "game/Pref.h"
#include "game/data/Lookup.h"
#include "player/weapons/Inventory.h"

namespace hop {
namespace {

// Each is followed by a group's ID.
constexpr std::string_view kUnlockedKey = "Inventory_";
// These prefixes all begin with kUnlockedKey, but a number follows that one directly, so the
// unlock key of a group cannot match any of them.
constexpr std::string_view kAdsWatchedKey = "Inventory_AdsAmount_";
constexpr std::string_view kProgressKey = "Inventory_Progress_";
constexpr std::string_view kLevelKey = "Inventory_Level_";
constexpr std::string_view kInShopKey = "Inventory_Shop_";

// Turns an index outside the list into an empty asset, so callers handle a missing level and an
// empty slot alike.
Asset<InventoryDataAsset> LevelOf(const Inventories& group, int level) {
    const Asset<InventoryDataAsset>* found = ItemAt(group.Inventory, level);
    return found ? *found : Asset<InventoryDataAsset>();
}

}  // namespace

void WeaponDataAsset::Describe(Schema<WeaponDataAsset>& schema) {
    schema.Field("SpeedAttack", &WeaponDataAsset::SpeedAttack);
    schema.Field("Damage", &WeaponDataAsset::Damage).Within(0);
    schema.Field("Radius", &WeaponDataAsset::Radius).Within(0);
}

void InventoryDataAsset::Describe(Schema<InventoryDataAsset>& schema) {
    schema.Field("ID", &InventoryDataAsset::ID);
    schema.Field("Icon", &InventoryDataAsset::Icon);
    schema.Field("Description", &InventoryDataAsset::Description);
    schema.Field("Inventory", &InventoryDataAsset::Inventory);
    schema.Field("BuyType", &InventoryDataAsset::BuyType);
    schema.Field("IsDefaultUnlock", &InventoryDataAsset::IsDefaultUnlock);
    schema.Field("WeaponData", &InventoryDataAsset::WeaponData);
    schema.Field("ExpRequireUpgrade", &InventoryDataAsset::ExpRequireUpgrade).Within(0);
    schema.Field("Coin", &InventoryDataAsset::Coin).Within(0);
    schema.Field("AdsAmount", &InventoryDataAsset::AdsAmount).Within(0);
}

// The default wins over the store: SetIsUnlock(false) does not lock a weapon that is unlocked by
// default.
bool InventoryDataAsset::IsUnlock() const {
    return IsDefaultUnlock || Store::GetBool(KeyOf(kUnlockedKey, ID));
}

void InventoryDataAsset::SetIsUnlock(bool isUnlock) const {
    Store::SetBool(KeyOf(kUnlockedKey, ID), isUnlock);
}

int InventoryDataAsset::ProgressUpgrade() const {
    return Store::GetInt(KeyOf(kProgressKey, ID));
}

void InventoryDataAsset::SetProgressUpgrade(int progress) const {
    Store::SetInt(KeyOf(kProgressKey, ID), progress);
}

int InventoryDataAsset::AdsAmountUnlock() const {
    return Store::GetInt(KeyOf(kAdsWatchedKey, ID));
}

void InventoryDataAsset::SetAdsAmountUnlock(int amount) const {
    Store::SetInt(KeyOf(kAdsWatchedKey, ID), amount);
}

void Inventories::Describe(Schema<Inventories>& schema) {
    schema.Field("ID", &Inventories::ID);
    schema.Field("Inventory", &Inventories::Inventory);
    schema.Field("IsDefaultActiveShop", &Inventories::IsDefaultActiveShop);
    schema.Field("NextIDActive", &Inventories::NextIDActive);
}

// Levels build their keys from this ID, so until it is set they would read and write the state of
// another group.
void Inventories::Init() const {
    for (const Asset<InventoryDataAsset>& level : Inventory) {
        if (level) level->ID = ID;
    }
}

int Inventories::Level() const {
    const std::string key = KeyOf(kLevelKey, ID);
    const int level = Store::GetCount(key);
    // A level past the end is reported but returned unchanged: with three levels, a saved 3 comes
    // back as 3. InventoryByLevel() is then empty, while ShownLevel() falls back to the last
    // level.
    if (level >= std::ssize(Inventory)) Store::ReportUnexpected(key, "a level of that weapon");
    return level;
}

void Inventories::SetLevel(int level) const {
    Store::SetInt(KeyOf(kLevelKey, ID), level);
}

Asset<InventoryDataAsset> Inventories::InventoryByLevel() const {
    return LevelOf(*this, Level());
}

Asset<InventoryDataAsset> Inventories::InventoryNextLevel() const {
    // The saturating sum keeps a huge saved level from overflowing; it stays past the end and
    // gives an empty asset.
    return LevelOf(*this, SaturatingAdd(Level(), 1));
}

Asset<InventoryDataAsset> Inventories::ShownLevel() const {
    // With three levels and a saved level of 5, this picks index 2. A group without levels gives
    // index -1, which LevelOf() answers with an empty asset.
    return LevelOf(*this, std::min(Level(), static_cast<int>(Inventory.size()) - 1));
}

bool Inventories::IsActiveShop() const {
    return IsDefaultActiveShop || Store::GetBool(KeyOf(kInShopKey, ID));
}

void Inventories::SetIsActiveShop(bool isActive) const {
    Store::SetBool(KeyOf(kInShopKey, ID), isActive);
}

// Uses the same key as InventoryDataAsset::ProgressUpgrade(), so a change through the group or
// through any of its levels is seen by both.
int Inventories::ProgressUpgrade() const {
    return Store::GetInt(KeyOf(kProgressKey, ID));
}

void Inventories::SetProgressUpgrade(int progress) const {
    Store::SetInt(KeyOf(kProgressKey, ID), progress);
}

void InventoryAsset::Describe(Schema<InventoryAsset>& schema) {
    schema.Field("_listInventories", &InventoryAsset::_listInventories);
}

// The index points into _listInventories, which must not be resized or replaced afterwards. If two
// groups share an ID, lookups find the first.
void InventoryAsset::Init() {
    for (const Inventories& group : _listInventories) {
        group.Init();
        _dictInventoryData.emplace(group.ID, &group);
    }
}

Asset<InventoryDataAsset> InventoryAsset::GetInventoryDataAsset(int id) const {
    const Inventories* group = GetInventoryAsset(id);
    return group ? group->InventoryByLevel() : Asset<InventoryDataAsset>();
}

const Inventories* InventoryAsset::GetInventoryAsset(int id) const {
    return Lookup(_dictInventoryData, id);
}

// Three groups get the IDs 0, 1 and 2 and the successors 1, 2 and -1. Saved state belongs to the
// number, not to the weapon, so renumbering after a reorder hands one weapon's progress to
// another. The lookup index is not rebuilt here.
void InventoryAsset::AutoAssignInventoriesIDs() {
    const int count = static_cast<int>(_listInventories.size());
    for (int i = 0; i < count; ++i) {
        Inventories& group = _listInventories[i];
        group.ID = i;
        // Must follow the new ID, which it copies into the levels.
        group.Init();
        group.NextIDActive = i + 1 < count ? i + 1 : -1;
    }
}

}  // namespace hop
