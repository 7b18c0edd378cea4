#pragma once

#include "engine/Core.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

class ChasingEnemies;

/// Base of a fight that opens something when it is won.
class BattleZoom : public Component {
public:
    static void Describe(Schema<BattleZoom>& schema);

    virtual void OnReset() {}

    AuthoredEvent<> EventFinish;

protected:
    virtual void OnFinish();
};

struct EnemiesSpawn {
    static void Describe(Schema<EnemiesSpawn>& schema);

    int Count = 0;
    Template<hop::RecycleObject> RecycleObject;
};

struct Wave {
    static void Describe(Schema<Wave>& schema) { schema.Field("EnemiesSpawn", &Wave::EnemiesSpawn).Required(); }

    hop::EnemiesSpawn EnemiesSpawn;
};

/// Releases waves of pooled enemies one by one, and is won when all of them are dead.
class BaseBattleZoom : public BattleZoom {
public:
    static void Describe(Schema<BaseBattleZoom>& schema);

    /// Starts from the first wave.
    void ActiveSpawn();
    /// Calls the fight off and takes its enemies away.
    void OnReset() override;
    /// Of the fight that was started last.
    int RemainingEnemies() const { return _remainingEnemies; }

private:
    void OnFrame() override;
    void LoadWave();
    void SpawnStep();
    void Deploy(RecycleObject& enemy);
    void CountKill();
    /// Unsubscribing, they no longer count for this zone when they die elsewhere.
    void RecycleEnemies(bool isUnsubscribing);

    std::vector<Wave> _listWaveSpawn;
    float _delayMin = 0;  ///< The pause before each spawn lies between these two.
    float _delayMax = 0;
    std::vector<Ref<SceneObject>> _pointSpawn;
    Ref<ChasingEnemies> _chasing;

    float _delayBetweenSpawn = 0;
    const Wave* _currentWave = nullptr;
    size_t _indexWave = 0;
    int _indexSpawn = 0;
    int _remainingEnemies = 0;  ///< Of all waves, released or not.
    bool _isActive = false;
    std::vector<Ref<RecycleObject>> _listEnemies;
};

}  // namespace hop
