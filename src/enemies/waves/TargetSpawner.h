#pragma once

#include "engine/Core.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

class ChasingEnemies;
class Health;

/// Keeps one pooled enemy or item at its spot, and brings another a while after that one has died.
class TargetSpawner : public Component {
public:
    enum class TargetSpawnerType { Enemy, Item };

    static void Describe(Schema<TargetSpawner>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine Spawn();
    void SetUpEnemy(SceneObject& enemy) const;
    void CallBackRespawn();
    void StopWatching();

    Template<RecycleObject> _targetSpawner;
    float _timeDelayRespawn = 0;
    float _delayInit = 0.2f;  ///< From taking it out of the pool to setting it up.
    TargetSpawnerType _targetSpawnerType = TargetSpawnerType::Enemy;
    Ref<ChasingEnemies> _chasingEnemies;
    bool _isHiddenBehaviorTree = false;  ///< The enemy just stands there.

    Ref<Health> _objHealth;
    float _timeDelay = 0;
    bool _isSpawning = false;  ///< A respawn is pending.
};

}  // namespace hop
