#include "toolkit/pools/ObjectPooling.h"

#include <algorithm>
#include <list>
#include <vector>

#include "toolkit/Colorize.h"

namespace hop::RaskoEngine {
namespace {

struct Pool {
    Template<> Source;
    std::vector<Ref<SceneObject>> Idle;  ///< Longest idle first.
    std::vector<Ref<SceneObject>> InUse;
};

/// In order of registration. A list, because waking a copy may register another.
std::list<Pool>& Pools() {
    return PerRun<std::list<Pool>>();
}

template <class Key, class KeyOfPool>
Pool* FindPool(const Key& key, KeyOfPool keyOf) {
    const auto found = std::ranges::find(Pools(), key, keyOf);
    return found == Pools().end() ? nullptr : &*found;
}

Pool& PoolOf(const Template<>& source) {
    Pool* pool = FindPool(source, &Pool::Source);
    return pool ? *pool : Pools().emplace_back(Pool{source});
}

SceneObject& MakeCopy(const Template<>& source, SceneObject* placeSpawn) {
    SceneObject& copy = source.Instantiate(placeSpawn);
    copy.SetName(source.Object().Name());
    return copy;
}

SceneObject* TakeIdle(Pool& pool) {
    while (!pool.Idle.empty()) {
        SceneObject* object = pool.Idle.front();
        pool.Idle.erase(pool.Idle.begin());
        if (object && !object->IsDestroyed()) return object;
    }
    return nullptr;
}

void File(Pool& pool, SceneObject& object) {
    std::erase_if(pool.InUse, [&](const SceneObject* used) { return !used || used == &object; });
    if (std::ranges::find(pool.Idle, &object, &Ref<SceneObject>::Get) == pool.Idle.end())
        pool.Idle.emplace_back(&object);
    object.SetActive(false);
}

void LogNotInPool(const SceneObject& object) {
    Log::Info("{}", (object.Name() + " not in pool") % Colorize::Red);
}

}  // namespace

SceneObject* PoolerObject::ObjectPooling::GetObject(const Template<>& source, SceneObject* placeSpawn) {
    if (!source) return nullptr;
    Pool& pool = PoolOf(source);
    SceneObject* object = TakeIdle(pool);
    if (!object) object = &MakeCopy(source, placeSpawn);
    pool.InUse.emplace_back(object);
    object->SetActive(true);
    return object;
}

void PoolerObject::ObjectPooling::ReturnObject(SceneObject& object) {
    // Templates written in place can share a name, so the pool that handed the object out comes first.
    Pool* pool = FindPool(true, [&](const Pool& candidate) {
        return std::ranges::find(candidate.InUse, &object, &Ref<SceneObject>::Get) != candidate.InUse.end();
    });
    if (!pool)
        pool = FindPool(
            object.Name(), [](const Pool& named) -> auto& { return named.Source.Object().Name(); });
    if (pool) return File(*pool, object);
    LogNotInPool(object);
    object.Destroy();
}

void PoolerObject::ObjectPooling::ReturnAllObjects(const Template<>& source) {
    if (!source) return;
    Pool* pool = FindPool(source, &Pool::Source);
    if (!pool) return LogNotInPool(source.Object());
    for (SceneObject* object : std::exchange(pool->InUse, {})) {
        if (object) File(*pool, *object);
    }
}

void PoolerObject::ObjectPooling::CreatePool(const Template<>& source, SceneObject* placeSpawn, int poolSize) {
    if (!source) return;
    Pool& pool = PoolOf(source);
    for (int i = 0; i < poolSize; ++i) File(pool, MakeCopy(source, placeSpawn));
}

void PoolerObject::ObjectPooling::Refresh() {
    Pools().clear();
}

void PoolerObject::Describe(Schema<PoolerObject>& schema) {
    schema.Field("ObjectSpawn", &PoolerObject::ObjectSpawn).Required();
    schema.Field("PlaceSpawn", &PoolerObject::PlaceSpawn);
    schema.Field("PoolSize", &PoolerObject::PoolSize);
}

void Destructor::Describe(Schema<Destructor>& schema) {
    schema.Field("TimeDestructor", &Destructor::TimeDestructor);
    schema.Field("_isDestroy", &Destructor::_isDestroy);
    schema.Field("_isPooler", &Destructor::_isPooler);
    schema.Operation("BonusTime", &Destructor::BonusTime);
}

void Destructor::OnFrame() {
    if (_timeDestructor > 0) _timeDestructor -= Time::Delta();
    if (_timeDestructor > 0) return;
    if (_isDestroy) {
        Object().Destroy();
    } else if (_isPooler) {
        ObjectPooling::ReturnObject(Object());
    } else {
        Object().SetActive(false);
    }
}

}  // namespace hop::RaskoEngine
