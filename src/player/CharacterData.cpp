/*
 * Turns deaths into experience, experience into levels, and levels into stats. OnStart prepares
 * the data asset, fills the health and then listens for EventDead; an event that completes a level
 * runs through RaiseLevel and AnnounceLevel before the progress is announced. The stacks held here
 * are a copy of what the asset reports, so LoadStacks has to follow a successful upgrade, or
 * GetStat would go on giving the old value.
 */
#include "player/CharacterData.h"

#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/StatCatalog.h"
#include "game/events/GameEvents.h"
#include "player/Health.h"
#include "player/pets/CharacterPetManager.h"
#include "services/AppServicesUtil.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void CharacterData::Describe(Schema<CharacterData>& schema) {
    schema.Field("_dataAsset", &CharacterData::_dataAsset).Required();
    schema.Operation("ForceLevel", &CharacterData::ForceLevel);
    schema.Operation("UpdateStat", &CharacterData::UpdateStat);
}

void CharacterData::OnStart() {
    _health = Get<Health>();
    _petManager = Get<CharacterPetManager>();
    _dataAsset->Init();
    LoadStacks();
    // Init reads the health stat through the cached stacks, so LoadStacks must come first; without
    // a stack the stat would count as 1.
    Init();
    ListenForLife(&CharacterData::OnEvent);
    _currentLevel = Store::GetIntWithin(KeyPref::KEY_LEVEL_PLAYER, 0, LevelCount());
    _exp = Pref::ExpLevel();
    AnnounceProgress();
}

void CharacterData::OnAppPause(bool isPaused) {
    if (isPaused) SetExp(_exp);
}

void CharacterData::Init() {
    if (_health) _health->Init(GetStatHealth());
}

int CharacterData::LevelCount() const {
    return static_cast<int>(_dataAsset->ExpRequireUpLevel.size());
}

bool CharacterData::IsCanUpgradeLevel() const {
    // Levels count from 0: with 10 thresholds, level 8 can still go up and level 9 cannot.
    return _currentLevel < LevelCount() - 1;
}

float CharacterData::GetStat(StatType type) const {
    const auto stack = _dictCurrentStack.find(type);
    return stack == _dictCurrentStack.end() ? 1 : _dataAsset->GetStatValue(type, stack->second);
}

float CharacterData::GetStatDamage() const {
    return GetStat(StatType::Damage) + (_petManager ? _petManager->GetTotalDamage() : 0);
}

float CharacterData::GetStatHealth() const {
    return GetStat(StatType::Health) + (_petManager ? _petManager->GetTotalHealthBonus() : 0);
}

void CharacterData::UpdateStat(StatType type) {
    const auto stack = _dictCurrentStack.find(type);
    if (stack == _dictCurrentStack.end()) {
        Log::Error("Not key stat in dictionary current stack");
    } else if (_dataAsset->TryUpgrade(type, SaturatingAdd(stack->second, 1))) {
        LoadStacks();
    }
}

void CharacterData::LoadStacks() {
    for (size_t i = 0; i < EnumNames<StatType>().size(); ++i) {
        // The cast relies on the values of StatType running from 0 without gaps.
        const auto type = static_cast<StatType>(i);
        _dictCurrentStack[type] = _dataAsset->GetStatCurrentStack(type);
    }
}

void CharacterData::OnEvent(const EventDead& event) {
    const int bonus = GameManager::Instance() ? GameManager::Instance()->BonusExp() : 1;
    // Sum and product stop at the limit of int instead of wrapping. A death worth 5 with a bonus
    // of 2 adds 10.
    SetExp(SaturatingAdd(_exp, SaturatingMultiply(event.Exp, bonus)));
    if (HasEarnedLevel()) {
        // What exceeds the threshold is dropped, and one death gives one level at most: 90
        // gathered and 30 gained against a threshold of 100 start the next level at 0, not at 20.
        SetExp(0);
        RaiseLevel();
        AppServicesUtil::LogEventLevelPlayer(_currentLevel);
        AnnounceLevel();
    }
    AnnounceProgress();
}

void CharacterData::ForceLevel() {
    RaiseLevel();
    AnnounceLevel();
    AnnounceProgress();
}

bool CharacterData::HasEarnedLevel() const {
    // The range check comes before the lookup, since a level beyond the list has no threshold to
    // read and can't be earned by experience.
    return _currentLevel >= 0 && _currentLevel < LevelCount() && _exp >= _dataAsset->ExpRequireUpLevel[_currentLevel];
}

void CharacterData::SetExp(int exp) {
    _exp = exp;
    Pref::SetExpLevel(exp);
}

void CharacterData::RaiseLevel() {
    _currentLevel = SaturatingAdd(_currentLevel, 1);
    Pref::SetLevel(_currentLevel);
    _dataAsset->ForceUpgrade(_currentLevel);
    LoadStacks();
    EventPlaySound::Trigger(SoundName::LevelUp, false);
}

void CharacterData::AnnounceLevel() {
    // The level is read back from Pref, so RaiseLevel must have stored it by now.
    EventLevelUp::Trigger(Pref::Level());
    EventPauseEnemies::Trigger(true);
    // A shot still in flight can win a level for the dead, who are not brought back by it: they return to the new
    // maximum, however they come back.
    if (_health && _health->IsDead()) {
        _health->SetMaxValue(GetStatHealth());
    } else {
        Init();
    }
}

void CharacterData::AnnounceProgress() const {
    EventLevelProgress::Trigger(_currentLevel, LevelCount(), _exp, _dataAsset->GetExpRequireNextLevel(_currentLevel));
}

}  // namespace hop
