#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core.h"

namespace hop {

class Picture;

/// A value's name is the saved key of that stat's stack.
enum class StatType { SpeedAttack, Damage, Combo, Health };

/// One stack of a stat.
struct StatLevelData {
    static void Describe(Schema<StatLevelData>& schema);

    float Value = 0;
    int Cost = 0;  ///< Coins to buy this stack.
};

/// A stat and its table, indexed by stack.
struct StatData {
    static void Describe(Schema<StatData>& schema);

    /// The stack that the player has, always inside the table.
    int SavedStack() const;

    StatType Type = StatType::SpeedAttack;
    Asset<Picture> Icon;
    std::string Name;
    std::string Description;
    std::vector<StatLevelData> Levels;
};

/// The player's stat tables and the experience that each level takes.
struct StatDataAsset {
    static void Describe(Schema<StatDataAsset>& schema);

    void Init();
    int GetExpRequireNextLevel(int level) const;
    /// These three give 0, or null, for a stat or a stack that the tables lack.
    float GetStatValue(StatType type, int level) const;
    const StatLevelData* GetDataForLevel(StatType type, int level) const;
    int GetNextLevelCost(StatType type, int currentLevel) const;
    int GetStatCurrentStack(StatType type) const;
    /// Buys a stack with the player's coins.
    bool TryUpgrade(StatType type, int nextStack) const;
    /// Raises every stat that has such a stack to it, free of charge. A higher stack stays.
    void ForceUpgrade(int stack) const;

    std::vector<StatData> ArrStatDatas;
    std::vector<int> ExpRequireUpLevel;  ///< The experience needed to leave each level. Never empty.
    std::map<StatType, const StatData*> DictStatData;
};

}  // namespace hop
