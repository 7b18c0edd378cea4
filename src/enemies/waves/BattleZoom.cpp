/*
 * Runs a fight in waves: ActiveSpawn adds up the enemies, OnFrame takes one spawn step after each
 * random pause, and each death lowers the count until CountKill finishes the fight. Deploy ties a
 * pooled enemy to the zone by its place, its chasing zone and its death handler. Spawning and
 * winning are separate: the first ends with the last wave, the second with the last kill.
 */
#include "enemies/waves/BattleZoom.h"

#include "enemies/Placement.h"
#include "enemies/trees/AIController.h"
#include "enemies/trees/ChasingEnemies.h"
#include "player/Health.h"
#include "toolkit/Countdown.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void BattleZoom::Describe(Schema<BattleZoom>& schema) {
    schema.Field("EventFinish", &BattleZoom::EventFinish);
    schema.Operation("OnReset", &BattleZoom::OnReset);
}

void BattleZoom::OnFinish() {
    EventFinish.Invoke();
    Log::Info("Finish");
}

void EnemiesSpawn::Describe(Schema<EnemiesSpawn>& schema) {
    // Far more robots than a wave of the game's, and few enough to fight.
    schema.Field("Count", &EnemiesSpawn::Count).Within(0, 100);
    schema.Field("RecycleObject", &EnemiesSpawn::RecycleObject).Required();
}

void BaseBattleZoom::Describe(Schema<BaseBattleZoom>& schema) {
    schema.Extends<BattleZoom>();
    schema.Field("_listWaveSpawn", &BaseBattleZoom::_listWaveSpawn);
    schema.Field("_delayMin", &BaseBattleZoom::_delayMin).Within(0);
    schema.Field("_delayMax", &BaseBattleZoom::_delayMax).Within(0);
    schema.Field("_pointSpawn", &BaseBattleZoom::_pointSpawn);
    schema.Field("_chasing", &BaseBattleZoom::_chasing);
    schema.Operation("ActiveSpawn", &BaseBattleZoom::ActiveSpawn);
    schema.Check([](const BaseBattleZoom& zone, const Value& value) {
        // Deploy picks a point at random and uses it unchecked, so one empty entry is as bad as an
        // empty list.
        const bool hasGap = std::ranges::count(zone._pointSpawn, nullptr, &Ref<SceneObject>::Get) > 0;
        if (zone._pointSpawn.empty() || hasGap) value.Fail("BaseBattleZoom needs its '_pointSpawn'");
    });
}

void BaseBattleZoom::ActiveSpawn() {
    _isActive = true;
    _indexWave = 0;
    _indexSpawn = 0;
    _remainingEnemies = 0;
    // Waves of 3 and 2 give 5, so killing the first 3 early leaves 2 and does not win the fight.
    for (const Wave& wave : _listWaveSpawn) _remainingEnemies += wave.EnemiesSpawn.Count;
    // Without any wave, the first spawn step finishes the fight.
    if (!_listWaveSpawn.empty()) LoadWave();
}

void BaseBattleZoom::LoadWave() {
    // Past the last wave spawning stops but _currentWave stays set; SpawnStep takes only null as a
    // fight without waves.
    _isActive = _indexWave < _listWaveSpawn.size();
    if (_isActive) _currentWave = &_listWaveSpawn[_indexWave];
}

void BaseBattleZoom::OnFrame() {
    if (!_isActive || !CountDown(_delayBetweenSpawn)) return;
    _delayBetweenSpawn = Random::Game().Range(_delayMin, _delayMax);
    SpawnStep();
}

void BaseBattleZoom::SpawnStep() {
    if (!_currentWave) {
        _isActive = false;
        return OnFinish();
    }
    const EnemiesSpawn& wave = _currentWave->EnemiesSpawn;
    // Moving on takes a step of its own: a wave of 3 uses four steps, three that spawn and one
    // that loads the next wave.
    if (_indexSpawn >= wave.Count) {
        ++_indexWave;
        _indexSpawn = 0;
        return LoadWave();
    }
    if (RecycleObject* enemy = PoolerManager::Instance().Spawn(wave.RecycleObject, true)) Deploy(*enemy);
    ++_indexSpawn;
}

void BaseBattleZoom::Deploy(RecycleObject& enemy) {
    // The pool may hand back an enemy used earlier in this fight; listing it once has it recycled
    // once.
    if (std::ranges::count(_listEnemies, &enemy, &Ref<RecycleObject>::Get) == 0) _listEnemies.emplace_back(&enemy);
    const int point = Random::Game().Range(0, static_cast<int>(_pointSpawn.size()));
    PlaceEnemy(enemy.Object(), _pointSpawn[point]->Position());
    if (auto* controller = enemy.Get<AIController>()) controller->SetChasing(_chasing);
    if (auto* health = enemy.Get<Health>()) {
        // A reused enemy may still carry the handler of its last use, and one death would then
        // count twice. Clear drops other subscribers as well.
        health->OnDead.Clear();
        health->OnDead.Add(this, [this] { CountKill(); });
    }
}

void BaseBattleZoom::CountKill() {
    --_remainingEnemies;
    Log::Info("Kill enemies");
    if (_remainingEnemies > 0) return;
    Log::Info("enemies -");
    // EventFinish goes out before the enemies are recycled.
    OnFinish();
    RecycleEnemies(true);
}

void BaseBattleZoom::OnReset() {
    Log::Info("Reset");
    _isActive = false;
    RecycleEnemies(false);
}

void BaseBattleZoom::RecycleEnemies(bool isUnsubscribing) {
    // The list is emptied before the loop, so a call that comes back here during Recycle finds
    // nothing to do.
    for (RecycleObject* enemy : std::exchange(_listEnemies, {})) {
        if (!enemy) continue;
        auto* health = enemy->Get<Health>();
        if (health && isUnsubscribing) health->OnDead.Clear();
        enemy->Recycle();
    }
}

}  // namespace hop
