#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/Singleton.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

/// The main pool: a queue of idle objects for each key. What is still in use when its level unloads goes with the
/// level.
class PoolerManager : public Singleton<PoolerManager> {
public:
    /// An idle object, where it was left and switched on only if `isActive`. Failing that, a new one, always switched
    /// on, below `parent` or else below the manager. Null for an empty template.
    RecycleObject* Spawn(const Template<RecycleObject>& recycleObject, bool isActive, SceneObject* parent = nullptr);

    /// Null when the object is not a `T`.
    template <class T>
    T* Spawn(const Template<RecycleObject>& recycleObject, bool isActive, SceneObject* parent = nullptr) {
        return dynamic_cast<T*>(Spawn(recycleObject, isActive, parent));
    }

    /// Spawns an effect, switched on, at a point of the world.
    void SpawnAt(const Template<RecycleObject>& effect, Vector3 position);

    /// Files the object as idle and switches it off.
    void ResetRecycle(RecycleObject& recycle);

private:
    void OnCreate() override;
    RecycleObject& SpawnObject(const Template<RecycleObject>& recycleObject, SceneObject* parent);
    void DestroyObjectsInUse();

    std::unordered_map<std::string, std::vector<Ref<RecycleObject>>> _dictPooler;  ///< Longest idle first.
    std::vector<Ref<RecycleObject>> _made;
    int count = 0;  ///< Copies made so far, which number their names.
};

}  // namespace hop
