#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/world/Component.h"

namespace hop {

/// Owns the run's objects and takes them through their lives. The engine's own business: game code deals with
/// `SceneObject`, `Component` and `Scene`.
class World {
public:
    // Building. Nothing of a new tree runs until it is put into the scene.

    SceneObject& NewObject(std::string name, SceneObject* parent);
    static Component& NewComponent(SceneObject& object, const ComponentType& type);
    /// Wakes the trees together: every `OnCreate` first, then every `OnEnable`.
    void AddToScene(std::span<SceneObject* const> trees, SceneObject* parent = nullptr);

    std::vector<SceneObject*>& Roots() { return _roots; }

    /// Brings a tree's components in line with its switches and its place.
    void RefreshActivity(SceneObject& top);
    void Enlist(Component& component);
    void Delist(Component& component);

    void RunStarts();
    /// One of the repeating steps, after any starts that are due.
    void Run(Step step);

    void DestroyAtEndOfFrame(SceneObject& object) { _doomed.push_back(&object); }
    void FreeDestroyed();
    /// Destroys and frees everything in the scene, or all that is not persistent.
    void Clear(bool keepPersistent);

private:
    /// The components that hear one step, in the order in which they came alive. Leavers leave a gap.
    struct StepList {
        std::vector<Component*> Components;
        bool HasGaps = false;
    };

    void JoinSteps(Component& component);
    void CloseGaps(size_t step);
    void UpdateActiveFlags(SceneObject& object);
    void CatchUpFrom(size_t first);
    bool AnnounceDestruction(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::array<StepList, kRepeatingSteps> _steps;
    std::vector<Ref<Component>> _awaitingStart;
    std::vector<Component*> _switched;  ///< A stack: switching one object may switch others.
    std::vector<Ref<SceneObject>> _doomed;
};

}  // namespace hop
