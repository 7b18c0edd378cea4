/*
 * Hands out recyclable objects from queues that are keyed by `KeyName`, and makes a copy when a
 * queue has none left. `ResetRecycle` puts objects back, and `_made` remembers the copies so that
 * those in use can be cleared when a scene unloads.
 */
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void PoolerManager::OnCreate() {
    Singleton::OnCreate();
    Scene::Unloading().Add(this, [this] { DestroyObjectsInUse(); });
}

RecycleObject* PoolerManager::Spawn(const Template<RecycleObject>& recycleObject, bool isActive, SceneObject* parent) {
    if (!recycleObject) return nullptr;
    auto& idle = _dictPooler[recycleObject->KeyName()];
    while (!idle.empty()) {
        RecycleObject* reused = idle.front();
        idle.erase(idle.begin());
        if (!reused || reused->Object().IsDestroyed()) continue;
        // Cleared before the object wakes: if waking recycles it at once, `ResetRecycle` must be
        // free to queue it again.
        reused->_isQueued = false;
        if (isActive) reused->Object().SetActive(true);
        return reused;
    }
    return &SpawnObject(recycleObject, parent);
}

RecycleObject& PoolerManager::SpawnObject(const Template<RecycleObject>& recycleObject, SceneObject* parent) {
    RecycleObject& copy = recycleObject.Instantiate(parent ? parent : &Object());
    const std::string& name = recycleObject.Object().Name();
    copy.Object().SetName(Format("{} _ {}", name, count++));
    // The copy is now called something like "Spark _ 3", so it keeps the plain "Spark" to find its
    // queue.
    copy.SetNameOrganic(name);
    _made.emplace_back(&copy);
    copy.Object().SetActive(true);
    return copy;
}

void PoolerManager::SpawnAt(const Template<RecycleObject>& effect, Vector3 position) {
    const RecycleObject* spawned = Spawn(effect, true);
    if (!spawned) return;
    spawned->Object().SetPosition(position);
    // A reused copy still stands where it was left, and must not be drawn gliding from there.
    spawned->Object().SkipInterpolation();
}

void PoolerManager::ResetRecycle(RecycleObject& recycle) {
    // One that was switched on and off again behind the pool's back must not be handed out twice.
    if (!std::exchange(recycle._isQueued, true)) _dictPooler[recycle.KeyName()].emplace_back(&recycle);
    recycle.Object().SetActive(false);
}

void PoolerManager::DestroyObjectsInUse() {
    for (const Ref<RecycleObject>& made : std::exchange(_made, {})) {
        if (!made) continue;
        // Only copies that are both queued and off stay for the next scene. One that is not
        // persistent goes with its scene.
        if (made->_isQueued && !made->Object().IsActiveSelf()) {
            _made.push_back(made);
        } else if (made->Object().IsPersistent()) {
            made->Object().Destroy();
        }
    }
}

}  // namespace hop
