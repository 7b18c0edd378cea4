#pragma once

#include "engine/Core.h"

namespace hop {
namespace RaskoEngine {

/// The authored description of one of `ObjectPooling`'s pools.
struct PoolerObject {
    /// Pools of plain effect objects, one for each template.
    struct ObjectPooling {
        /// An idle copy, where it was left, or one that was switched off without being handed back, or else a new
        /// one below `placeSpawn`; switched on either way.
        /// Null for an empty template.
        static SceneObject* GetObject(const Template<>& source, SceneObject* placeSpawn = nullptr);

        template <class T>
        static T* GetObject(const Template<>& source, SceneObject* placeSpawn = nullptr) {
            const SceneObject* object = GetObject(source, placeSpawn);
            return object ? object->Get<T>() : nullptr;
        }

        /// An object that belongs to no pool is destroyed.
        static void ReturnObject(SceneObject& object);
        static void ReturnAllObjects(const Template<>& source);
        static void CreatePool(const Template<>& source, SceneObject* placeSpawn, int poolSize);

        /// Forgets every pool. The copies go with their scene.
        static void Refresh();
    };

    static void Describe(Schema<PoolerObject>& schema);

    void CreatePool() const { ObjectPooling::CreatePool(ObjectSpawn, PlaceSpawn, PoolSize); }
    SceneObject* GetObject() const { return ObjectPooling::GetObject(ObjectSpawn, PlaceSpawn); }
    template <class T>
    T* GetObject() const {
        return ObjectPooling::GetObject<T>(ObjectSpawn, PlaceSpawn);
    }
    static void ReturnObject(SceneObject& object) { ObjectPooling::ReturnObject(object); }
    void ReturnAllObjects() const { ObjectPooling::ReturnAllObjects(ObjectSpawn); }

    Template<> ObjectSpawn;
    Ref<SceneObject> PlaceSpawn;
    int PoolSize = 0;
};

/// Ends an effect some time after each enabling: destroys it, returns it to `ObjectPooling`, or switches it off.
class Destructor : public Component {
public:
    static void Describe(Schema<Destructor>& schema);

    void BonusTime(float time) { _timeDestructor += time; }

    float TimeDestructor = 0;  ///< Seconds.

private:
    void OnEnable() override { _timeDestructor = TimeDestructor; }
    void OnFrame() override;

    bool _isDestroy = false;
    bool _isPooler = false;
    float _timeDestructor = 0;  ///< Seconds left.
};

}  // namespace RaskoEngine

using ObjectPooling = RaskoEngine::PoolerObject::ObjectPooling;

}  // namespace hop
