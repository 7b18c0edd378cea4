#pragma once

#include <map>

#include "engine/Core.h"

namespace hop {

class CharacterPetManager;
class Health;
enum class StatType;
struct EventDead;
struct StatDataAsset;

/// The player's level, experience and stats.
class CharacterData : public Component {
public:
    static void Describe(Schema<CharacterData>& schema);

    StatDataAsset* DataAsset() const { return _dataAsset; }
    bool IsCanUpgradeLevel() const;
    float GetStat(StatType type) const;
    /// These two count the pets in.
    float GetStatDamage() const;
    float GetStatHealth() const;

    /// Fills the player's hit points up to the health stat.
    void Init();
    /// Buys the next stack of a stat, if the coins suffice.
    void UpdateStat(StatType type);
    /// One level up, whatever the experience.
    void ForceLevel();

private:
    void OnStart() override;
    void OnAppPause(bool isPaused) override;
    void OnEvent(const EventDead& event);

    bool HasEarnedLevel() const;
    void SetExp(int exp);
    void RaiseLevel();
    void AnnounceLevel();
    void AnnounceProgress() const;
    void LoadStacks();
    int LevelCount() const;

    Asset<StatDataAsset> _dataAsset;
    Ref<Health> _health;
    Ref<CharacterPetManager> _petManager;
    std::map<StatType, int> _dictCurrentStack;
    int _exp = 0;  ///< Gathered towards the next level.
    int _currentLevel = 0;
};

}  // namespace hop
