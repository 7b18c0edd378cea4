/*
 * Keeps scene objects from building to freeing and runs the repeating steps of their components.
 * New trees lie idle until `AddToScene` settles their active flags and lets the switched
 * components catch up. A component that has not started waits in `_awaitingStart`; `RunStarts`
 * moves it into the step lists, which `Run` walks by index. Leaving a list only nulls a slot, so
 * lists may change under a running loop, and the gaps close before the next round. Freeing is put
 * off too: objects gather in `_doomed` until `FreeDestroyed` announces, detaches and frees them.
 */
#include "engine/world/World.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/ComponentType.h"
#include "engine/world/Routines.h"

namespace hop {

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>());
    object._storageIndex = _objects.size() - 1;
    object._name = std::move(name);
    object._parent = parent;
    if (parent) {
        parent->_children.push_back(&object);
        // A parent with a child is no longer quiet, so it may now have to be listed with its own
        // parent.
        parent->RefreshLoudness();
    }
    return object;
}

Component& World::NewComponent(SceneObject& object, const ComponentType& type) {
    Component& component = *object._components.emplace_back(type.Make());
    component._object = &object;
    component._type = &type;
    component._steps = type.Steps;
    // The object's set is the union over its components. A newly heard `Moved` ends its quietness,
    // hence the refresh after it.
    object._steps |= type.Steps;
    object.RefreshLoudness();
    return component;
}

void World::AddToScene(std::span<SceneObject* const> trees, SceneObject* parent) {
    // Marks where this call's share of the stack begins. A nested call made from a component's
    // step works above it and trims back to its own mark.
    const size_t first = _switched.size();
    for (SceneObject* tree : trees) {
        tree->_parent = parent;
        tree->_isSceneRoot = !parent;
        tree->Siblings().push_back(tree);
        tree->RefreshLoudness();
        if (parent) parent->RefreshLoudness();
        tree->MarkMoved();
        UpdateActiveFlags(*tree);
    }
    // One catch-up for all trees, so that components of the first tree can already find those of
    // the last one created.
    CatchUpFrom(first);
}

void World::RefreshActivity(SceneObject& top) {
    const size_t first = _switched.size();
    UpdateActiveFlags(top);
    CatchUpFrom(first);
}

// All flags are settled before any step runs, so a step always sees a consistent tree, and may change it again.
void World::UpdateActiveFlags(SceneObject& object) {
    // A parentless object that is no scene root counts as standing in an inactive place, which
    // keeps templates and half-built trees asleep.
    const bool isPlaceActive = object._parent ? object._parent->_isActive : object._isSceneRoot;
    const bool isActive = isPlaceActive && object._isActiveSelf && !object._isDestroyed;
    // The flags below derive from this one, so an unchanged flag ends the walk. Switching on a
    // child of an inactive parent stops here, for instance.
    if (isActive == object._isActive) return;
    object._isActive = isActive;
    for (const auto& component : object._components) _switched.push_back(component.get());
    for (SceneObject* child : object._children) UpdateActiveFlags(*child);
}

void World::CatchUpFrom(size_t first) {
    // The end is fixed before any step runs, and access is by index because a nested switch may
    // grow the vector and move its storage.
    const size_t end = _switched.size();
    for (size_t i = first; i < end; ++i) _switched[i]->Create();
    for (size_t i = first; i < end; ++i) _switched[i]->CatchUp();
    _switched.resize(first);
}

void World::Enlist(Component& component) {
    // One that has started before rejoins its lists at once and does not get a second `OnStart`.
    if (component._stage == Component::Stage::Started) return JoinSteps(component);
    _awaitingStart.emplace_back(&component);
}

void World::JoinSteps(Component& component) {
    for (size_t step = 0; step < _steps.size(); ++step) {
        // Only the first three bits have lists. A component that hears `Frame` and `Moved` joins
        // list 1 alone; its `Moved` bit, 8, is never looked at here.
        if (!(component._steps & StepBit(static_cast<Step>(step)))) continue;
        component._places[step] = static_cast<int>(_steps[step].Components.size());
        _steps[step].Components.push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (size_t step = 0; step < _steps.size(); ++step) {
        // A place of -1 means not listed, so a second call does nothing. The slot is nulled rather
        // than erased to keep the other components' places valid.
        const int place = std::exchange(component._places[step], -1);
        if (place < 0) continue;
        _steps[step].Components[place] = nullptr;
        _steps[step].HasGaps = true;
    }
}

void World::CloseGaps(size_t step) {
    StepList& list = _steps[step];
    if (!std::exchange(list.HasGaps, false)) return;
    std::erase(list.Components, nullptr);
    // Packing shifts places: in [A, null, C], C goes from 2 to 1 and must be told, or `Delist`
    // would null the wrong slot.
    for (size_t i = 0; i < list.Components.size(); ++i) list.Components[i]->_places[step] = static_cast<int>(i);
}

void World::RunStarts() {
    // The size is read anew each time, so what an `OnStart` enlists is started in this same call.
    for (size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i];
        // A skipped entry is dropped with the rest below and needs another `Enlist` to start. The
        // stage check also passes over duplicates.
        if (!component || !component->_isLive || component->_stage != Component::Stage::Created) continue;
        // Stage and lists are settled before `OnStart`, so that a component which switches itself
        // off there is properly delisted.
        component->_stage = Component::Stage::Started;
        JoinSteps(*component);
        component->OnStart();
    }
    _awaitingStart.clear();
}

void World::Run(Step step) {
    static constexpr std::array kMethods{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAfterFrame};
    // Serves as index into both the lists and `kMethods`, so `step` must be one of the first
    // three.
    const auto index = static_cast<size_t>(step);
    RunStarts();
    CloseGaps(index);
    // Whoever joins meanwhile waits for the next round.
    const std::vector<Component*>& components = _steps[index].Components;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // A null slot is a component that left during this round.
        if (Component* component = components[i]) (component->*kMethods[index])();
    }
}

void World::FreeDestroyed() {
    // An OnDestroy may doom more objects, or give a doomed one new children.
    for (bool isAnyNew = true; isAnyNew;) {
        isAnyNew = false;
        // The list may grow during the pass. Passes repeat until one runs no `OnDestroy`, since an
        // object already visited may have gained children or components.
        for (size_t i = 0; i < _doomed.size(); ++i) isAnyNew |= AnnounceDestruction(*_doomed[i]);
    }
    PerRun<Routines>().Sweep();
    // Only from a parent that stays: one that goes takes its list of children with it, and a long list would take
    // a walk through it for each of them.
    for (SceneObject* object : _doomed) {
        if (!object->_parent || !object->_parent->_isDestroyed) object->Detach();
    }
    for (SceneObject* object : _doomed) Free(*object);
    _doomed.clear();
}

bool World::AnnounceDestruction(SceneObject& object) {
    bool isAnyNew = false;
    for (SceneObject* child : object._children) {
        // The flag also guards against listing a child twice, which would free it twice.
        if (std::exchange(child->_isDestroyed, true)) continue;
        DestroyAtEndOfFrame(*child);
    }
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        // The stage changes before the call, so later passes do not repeat `OnDestroy`. A
        // component still at `Built` gets none.
        const Component::Stage stage = std::exchange(component._stage, Component::Stage::Destroyed);
        if (stage == Component::Stage::Built || stage == Component::Stage::Destroyed) continue;
        component.OnDestroy();
        isAnyNew = true;
    }
    return isAnyNew;
}

void World::Free(SceneObject& object) {
    const size_t index = object._storageIndex;
    // The last object fills the hole, so nothing is searched or shifted: freeing index 1 of 4
    // moves the object at 3 to 1. The order of `_objects` therefore means nothing.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_storageIndex = index;
    _objects.pop_back();
}

void World::Clear(bool keepPersistent) {
    // What goes may leave something new behind it, such as a singleton made on demand.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds; ++round) {
        // Walks a copy, since `_roots` may change while roots are being destroyed.
        for (SceneObject* root : std::vector(_roots)) {
            if (!keepPersistent || !root->IsPersistent()) root->Destroy();
        }
        if (_doomed.empty()) return;
        FreeDestroyed();
    }
    Log::Fatal("objects keep creating each other while their scene ends");
}

}  // namespace hop
