/*
 * Keeps pools of plain scene objects, with a list of idle copies and a list of copies in use for
 * each template. `Register` opens a pool on first use, `GetObject` takes a copy out, and `File`
 * puts one back and switches it off. All of them share one `Registry` for the run, keyed by the
 * address of the template's root object. `Destructor` is a timer that can hand its own object back
 * here.
 */
#include "toolkit/pools/ObjectPooling.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "toolkit/Colorize.h"

namespace hop::RaskoEngine {
namespace {

using Copies = std::vector<Ref<SceneObject>>;

/// What the pools keep, each under the root of its template.
struct Registry {
    std::vector<Template<>> listTemplate;                                ///< In order of registration.
    std::unordered_map<const SceneObject*, Copies> poolDictinary;        ///< Idle copies, longest idle first.
    std::unordered_map<const SceneObject*, Copies> poolDictinaryActive;  ///< Copies handed out and not back yet.
};

Registry& Pools() {
    return PerRun<Registry>();
}

const SceneObject* KeyOf(const Template<>& source) {
    return &source.Object();
}

bool Holds(const Copies& copies, const SceneObject& object) {
    return std::ranges::find(copies, &object, &Ref<SceneObject>::Get) != copies.end();
}

// Adds the template to the list and to both maps together. `ReturnObject` relies on this, as its
// `at` would throw for a listed template without an entry. A second call for the same template
// changes nothing.
void Register(const Template<>& source) {
    Registry& pools = Pools();
    if (pools.poolDictinary.contains(KeyOf(source))) return;
    pools.listTemplate.push_back(source);
    pools.poolDictinary[KeyOf(source)];
    pools.poolDictinaryActive[KeyOf(source)];
}

// Gives the copy exactly its template's name, which `ReturnObject` falls back on to find the pool.
SceneObject& MakeCopy(const Template<>& source, SceneObject* placeSpawn) {
    SceneObject& copy = source.Instantiate(placeSpawn);
    copy.SetName(source.Object().Name());
    return copy;
}

// Takes from the front, so the copy that has rested longest goes first. Entries whose object has
// been destroyed are dropped on the way.
SceneObject* TakeIdle(Copies& idle) {
    while (!idle.empty()) {
        SceneObject* object = idle.front();
        idle.erase(idle.begin());
        if (object && !object->IsDestroyed()) return object;
    }
    return nullptr;
}

/// A copy that its holder switched off and never handed back, such as a rocket where it landed, is free again.
SceneObject* TakeSwitchedOff(Copies& inUse) {
    // Checks the object's own switch, so a copy that is hidden only because its parent is off
    // still counts as in use. The copy found stays in the list.
    const auto found = std::ranges::find_if(
        inUse, [](const SceneObject* used) { return used && !used->IsDestroyed() && !used->IsActiveSelf(); });
    return found == inUse.end() ? nullptr : found->Get();
}

// Also clears dead entries out of the list of copies in use.
void File(const Template<>& source, SceneObject& object) {
    Registry& pools = Pools();
    std::erase_if(pools.poolDictinaryActive[KeyOf(source)],
                  [&](const SceneObject* used) { return !used || used == &object; });
    Copies& idle = pools.poolDictinary[KeyOf(source)];
    // Returning an object twice must not queue it twice, or two callers would get the same copy.
    if (!Holds(idle, object)) idle.emplace_back(&object);
    object.SetActive(false);
}

void LogNotInPool(const SceneObject& object) {
    Log::Info("{}", (object.Name() + " not in pool") % Colorize::Red);
}

}  // namespace

SceneObject* PoolerObject::ObjectPooling::GetObject(const Template<>& source, SceneObject* placeSpawn) {
    if (!source) return nullptr;
    Register(source);
    // Tries the cheapest source first: an idle copy, then one switched off by its holder, and only
    // then a new one.
    SceneObject* object = TakeIdle(Pools().poolDictinary[KeyOf(source)]);
    if (!object) object = TakeSwitchedOff(Pools().poolDictinaryActive[KeyOf(source)]);
    if (!object) {
        object = &MakeCopy(source, placeSpawn);
        // Waking a new copy may register other templates, so the queue is looked up again.
        Pools().poolDictinaryActive[KeyOf(source)].emplace_back(object);
    }
    object->SetActive(true);
    return object;
}

void PoolerObject::ObjectPooling::ReturnObject(SceneObject& object) {
    const Registry& pools = Pools();
    // Templates written in place can share a name, so the pool that handed the object out comes first.
    auto source = std::ranges::find_if(pools.listTemplate, [&](const Template<>& candidate) {
        return Holds(pools.poolDictinaryActive.at(KeyOf(candidate)), object);
    });
    if (source == pools.listTemplate.end()) {
        // Otherwise the first registered template with the object's name takes it in.
        source = std::ranges::find(
            pools.listTemplate, object.Name(), [](const Template<>& named) -> auto& { return named.Object().Name(); });
    }
    if (source != pools.listTemplate.end()) return File(*source, object);
    LogNotInPool(object);
    object.Destroy();
}

void PoolerObject::ObjectPooling::ReturnAllObjects(const Template<>& source) {
    if (!source) return;
    if (!Pools().poolDictinary.contains(KeyOf(source))) return LogNotInPool(source.Object());
    // Empties the list before the loop, because `File` erases from that same list and would upset
    // the iteration.
    for (SceneObject* object : std::exchange(Pools().poolDictinaryActive[KeyOf(source)], {})) {
        if (object) File(source, *object);
    }
}

// Adds to what is there: two calls with a size of 5 leave 10 more idle copies. A size of 0 or less
// only registers the template.
void PoolerObject::ObjectPooling::CreatePool(const Template<>& source, SceneObject* placeSpawn, int poolSize) {
    if (!source) return;
    Register(source);
    for (int i = 0; i < poolSize; ++i) File(source, MakeCopy(source, placeSpawn));
}

// A copy returned after this finds no pool until its template is registered again, and is
// destroyed.
void PoolerObject::ObjectPooling::Refresh() {
    Registry& pools = Pools();
    pools.listTemplate.clear();
    pools.poolDictinary.clear();
    pools.poolDictinaryActive.clear();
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
    // The second check sees the time already reduced, so the effect ends in the very frame in
    // which it runs out. A `TimeDestructor` of 0 ends it on its first frame.
    if (_timeDestructor > 0) _timeDestructor -= Time::Delta();
    if (_timeDestructor > 0) return;
    // Destroying wins when both flags are set.
    if (_isDestroy) {
        Object().Destroy();
    } else if (_isPooler) {
        ObjectPooling::ReturnObject(Object());
    } else {
        Object().SetActive(false);
    }
}

}  // namespace hop::RaskoEngine
