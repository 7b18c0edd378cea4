#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/CallbackList.h"
#include "engine/world/Routine.h"
#include "engine/world/SceneObject.h"

namespace hop {

class Collider;
struct Collision;
template <class T>
class Schema;

/// A behaviour attached to a scene object. Subclasses override the steps they need, and declare what content may
/// set and call in a `static void Describe(Schema<T>&)`.
class Component : public Referable {
public:
    virtual ~Component() = default;

    static void* operator new(size_t size) { return ObjectMemory::Take(size); }
    static void operator delete(void* component, size_t size) noexcept { ObjectMemory::Give(component, size); }

    SceneObject& Object() const { return *_object; }
    const ComponentType& Type() const { return *_type; }

    /// The first `T` on the same object, or null.
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between its `OnEnable` and its `OnDisable`: enabled, on an active object.
    bool IsLive() const { return _isLive; }

    /// Runs the routine to its first wait. It ends when this component is disabled or destroyed, and does not run at
    /// all on one that is off.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Wraps a callback so that it is skipped once this component is gone. For callbacks that others keep.
    template <class F>
    auto Guard(F callback) const {
        return [self = Ref<const Component>(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // The steps. Only the engine calls them, and only on classes that override them.

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// A pointer went down on one of the object's colliders.
    virtual void OnPress() {}
    /// The object's world transform has changed since it was last read. Only take note here, and read it later:
    /// no further notice comes until someone has.
    virtual void OnMoved() {}

protected:
    /// Stops calls to `OnMoved` on this one component, or lets them come again. An object none of whose components
    /// hears them is passed over when its world moves, which is most of what moving a deep tree costs.
    void HearMoves(bool hears);

    /// Hears a bus event until this component is disabled. Call it in `OnEnable`.
    template <class Self, class E>
    void Listen(void (Self::*handler)(const E&)) {
        ListenForLife(handler);
        _unlisten.push_back([](const Component* self) { E::Listeners().Remove(self); });
    }

    /// Hears a bus event, enabled or not, until this component is destroyed or calls `StopListening`.
    template <class Self, class E>
    void ListenForLife(void (Self::*handler)(const E&)) {
        E::Listeners().Add(this, [self = static_cast<Self*>(this), handler](const E& event) {
            if (!self->Object().IsDestroyed()) (self->*handler)(event);
        });
    }

    template <class E>
    void StopListening() {
        E::Listeners().Remove(this);
    }

private:
    friend class SceneObject;
    friend class World;
    friend class Routines;

    enum class Stage : uint8_t { Built, Creating, Created, Started, Destroyed };

    void Create();
    /// Runs `OnEnable` or `OnDisable`, if the component and its object now call for it.
    void CatchUp();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    StepSet _steps = 0;
    Stage _stage = Stage::Built;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _hasRoutines = false;
    std::array<int, kRepeatingSteps> _places{-1, -1, -1};  ///< Its index in each of the world's step lists.
    std::vector<void (*)(const Component*)> _unlisten;
};

template <class F>
void SceneObject::Visit(Step step, F visit) {
    if (!Hears(step)) return;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isLive && (component._steps & StepBit(step))) visit(component);
    }
}

}  // namespace hop
