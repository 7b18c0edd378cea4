#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

/// A list of copies that one component owns and uses again, as the entries of a shop.
template <class T>
struct PoolerObject {
    static void Describe(Schema<PoolerObject>& schema) {
        schema.Field("TemplateSpawn", &PoolerObject::TemplateSpawn).Required();
        schema.Field("PlaceSpawn", &PoolerObject::PlaceSpawn);
    }

    int Count() const { return static_cast<int>(Pools.size()); }

    /// Null outside the list.
    T* GetItem(int i) const { return i >= 0 && i < Count() ? Pools[i].Get() : nullptr; }

    /// A new entry at the end, switched on or off as its template is.
    T& Spawn() { return *Pools.emplace_back(&TemplateSpawn.Instantiate(PlaceSpawn)); }

    /// That entry as it is, or else a new one at the end. One that has been destroyed is made anew in its place, so
    /// that a list filled by index keeps its length.
    T& Spawn(int current) {
        if (current < 0 || current >= Count()) return Spawn();
        Ref<T>& entry = Pools[current];
        if (!entry) entry = &TemplateSpawn.Instantiate(PlaceSpawn);
        return *entry;
    }

    /// The first entry that is off, for the caller to switch on, or else a new one.
    T& SpawnRecycle() {
        for (T* entry : Pools) {
            if (entry && !entry->Object().IsActive() && !entry->Object().IsDestroyed()) return *entry;
        }
        return Spawn();
    }

    /// Switches off the entries from this one on.
    void Hide(int current) {
        for (int i = current; i < Count(); ++i) {
            if (T* entry = GetItem(i)) entry->Object().SetActive(false);
        }
    }

    Template<T> TemplateSpawn;
    Ref<SceneObject> PlaceSpawn;
    std::vector<Ref<T>> Pools;
};

}  // namespace hop
