/*
 * Takes an object from the pool, puts it at the spawner's spot and starts over after its death.
 * Spawn is a coroutine: it places the object, watches its health, waits for _delayInit and then
 * sets it up. A death leads through CallBackRespawn to a pending respawn, and OnFrame counts
 * _timeDelay down before it calls Spawn again.
 */
#include "enemies/waves/TargetSpawner.h"

#include "enemies/Placement.h"
#include "enemies/trees/AIController.h"
#include "enemies/trees/ChasingEnemies.h"
#include "engine/behaviour/BehaviorTree.h"
#include "player/Health.h"
#include "toolkit/Countdown.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void TargetSpawner::Describe(Schema<TargetSpawner>& schema) {
    schema.Field("_targetSpawner", &TargetSpawner::_targetSpawner).Required();
    schema.Field("_timeDelayRespawn", &TargetSpawner::_timeDelayRespawn).Within(0);
    schema.Field("_delayInit", &TargetSpawner::_delayInit).Within(0);
    schema.Field("_targetSpawnerType", &TargetSpawner::_targetSpawnerType);
    schema.Field("_chasingEnemies", &TargetSpawner::_chasingEnemies);
    schema.Field("_isHiddenBehaviorTree", &TargetSpawner::_isHiddenBehaviorTree);
}

void TargetSpawner::OnEnable() {
    // A respawn still pending from before is left to OnFrame; spawning here too would bring two.
    if (!_isSpawning) Start(Spawn());
}

void TargetSpawner::OnFrame() {
    if (_isSpawning && CountDown(_timeDelay)) Start(Spawn());
}

void TargetSpawner::OnDisable() {
    StopWatching();
}

Routine TargetSpawner::Spawn() {
    _isSpawning = false;
    const Ref<RecycleObject> target = PoolerManager::Instance().Spawn(_targetSpawner, true);
    if (!target) co_return;
    target->Object().SetParent(&Object());
    target->Object().SetRotation(Object().Rotation());
    PlaceEnemy(target->Object(), Object().Position());
    // It can be hit from now on, so it may die before it is set up.
    _objHealth = target->Get<Health>();
    if (_objHealth) _objHealth->OnDead.Add(this, [this] { CallBackRespawn(); });
    co_await Seconds{_delayInit};

    // A death during the wait sets _isSpawning and clears _objHealth, so the set-up is dropped in
    // favour of the respawn.
    if (!target || _isSpawning) co_return;
    target->Object().SetActive(true);
    if (_objHealth) _objHealth->Revive();
    // An item is done at this point; placing on the mesh, the tree and the chasing zone concern
    // enemies alone.
    if (_targetSpawnerType == TargetSpawnerType::Enemy) SetUpEnemy(target->Object());
}

void TargetSpawner::SetUpEnemy(SceneObject& enemy) const {
    PlaceOnMesh(enemy, Object().Position());
    if (auto* tree = enemy.Get<BehaviorTree>()) {
        if (_isHiddenBehaviorTree) {
            tree->SetEnabled(false);
        } else {
            tree->Tick();
        }
    }
    auto* controller = enemy.Get<AIController>();
    if (controller && _chasingEnemies) controller->SetChasing(_chasingEnemies);
}

void TargetSpawner::CallBackRespawn() {
    // StopWatching needs _objHealth, so it comes before the reference is cleared.
    StopWatching();
    _isSpawning = true;
    _objHealth = nullptr;
    _timeDelay = _timeDelayRespawn;
}

void TargetSpawner::StopWatching() {
    // Takes away this spawner's handler and leaves those of others on the same Health.
    if (_objHealth) _objHealth->OnDead.Remove(this);
}

}  // namespace hop
