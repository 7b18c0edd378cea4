/*
 * Holds the stat tables, their prices and the experience curve, and lets the player buy stacks
 * with coins. The tables are authored, while the stack that the player has reached is saved under
 * the name of the stat's type. Init() must run before any lookup by type, because those go through
 * DictStatData.
 */
#include "game/data/StatCatalog.h"

#include "engine/render/Picture.h"
#include "engine/store/Store.h"
#include "game/GameManager.h"
#include "game/data/Lookup.h"

namespace hop {

void StatLevelData::Describe(Schema<StatLevelData>& schema) {
    schema.Field("Value", &StatLevelData::Value);
    schema.Field("Cost", &StatLevelData::Cost).Within(0);
}

void StatData::Describe(Schema<StatData>& schema) {
    schema.Field("Type", &StatData::Type);
    schema.Field("Icon", &StatData::Icon);
    schema.Field("Name", &StatData::Name);
    schema.Field("Description", &StatData::Description);
    schema.Field("Levels", &StatData::Levels);
}

int StatData::SavedStack() const {
    // A table of five levels allows 0 to 4. The inner max keeps the upper bound at 0 for an empty
    // table, where it would otherwise be -1.
    return Store::GetIntWithin(EnumName(Type), 0, std::max(static_cast<int>(Levels.size()) - 1, 0));
}

void StatDataAsset::Describe(Schema<StatDataAsset>& schema) {
    schema.Field("ArrStatDatas", &StatDataAsset::ArrStatDatas);
    schema.Field("ExpRequireUpLevel", &StatDataAsset::ExpRequireUpLevel).Within(1);
    // GetExpRequireNextLevel() clamps to the last entry, and an empty list has none to clamp to.
    schema.Check([](const StatDataAsset& stats, const Value& value) {
        if (stats.ExpRequireUpLevel.empty()) value.Fail("ExpRequireUpLevel needs at least one entry");
    });
}

void StatDataAsset::Init() {
    // The map points into ArrStatDatas, so that vector must not be resized or replaced afterwards.
    // If a type appears twice, emplace keeps the first entry.
    for (const StatData& stat : ArrStatDatas) DictStatData.emplace(stat.Type, &stat);
}

int StatDataAsset::GetExpRequireNextLevel(int level) const {
    // Levels beyond the list reuse its last entry: with {10, 20, 40}, level 7 gives 40 and level
    // -1 gives 10.
    return ExpRequireUpLevel[std::clamp(level, 0, static_cast<int>(ExpRequireUpLevel.size()) - 1)];
}

float StatDataAsset::GetStatValue(StatType type, int level) const {
    const StatLevelData* stack = GetDataForLevel(type, level);
    return stack ? stack->Value : 0;
}

const StatLevelData* StatDataAsset::GetDataForLevel(StatType type, int level) const {
    const StatData* stat = Lookup(DictStatData, type);
    return stat ? ItemAt(stat->Levels, level) : nullptr;
}

// A result of 0 can mean either a free stack or that there is no next one; GetDataForLevel() tells
// them apart.
int StatDataAsset::GetNextLevelCost(StatType type, int currentLevel) const {
    const StatLevelData* next = GetDataForLevel(type, SaturatingAdd(currentLevel, 1));
    return next ? next->Cost : 0;
}

int StatDataAsset::GetStatCurrentStack(StatType type) const {
    const StatData* stat = Lookup(DictStatData, type);
    // A stat without a table has no range to keep to, so its saved number is returned as it is.
    return stat ? stat->SavedStack() : Store::GetInt(EnumName(type));
}

// Charges the price of nextStack alone and does not look at the saved stack, so passing the
// current stack plus one is up to the caller. Every check comes before the first write, so a
// refused purchase changes neither coins nor stack.
bool StatDataAsset::TryUpgrade(StatType type, int nextStack) const {
    if (!DictStatData.contains(type)) {
        Log::Error("Not stat in dict");
        return false;
    }
    const StatLevelData* next = GetDataForLevel(type, nextStack);
    if (!next) {
        Log::Error("Out data value");
        return false;
    }
    if (GameManager::CurrentCoin() < next->Cost) {
        Log::Warning("Out data value");
        return false;
    }
    GameManager::SetCurrentCoin(SaturatingAdd(GameManager::CurrentCoin(), -next->Cost));
    Store::SetInt(EnumName(type), nextStack);
    return true;
}

void StatDataAsset::ForceUpgrade(int stack) const {
    for (const StatData& stat : ArrStatDatas) {
        // Stack 3 needs at least four levels. A shorter table is skipped altogether, not raised to
        // its own last stack.
        const bool hasStack = std::ssize(stat.Levels) > stack;
        if (hasStack && stat.SavedStack() < stack) Store::SetInt(EnumName(stat.Type), stack);
    }
}

}  // namespace hop
