#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ObjectMemory.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/world/Step.h"

namespace hop {

class Component;
struct ComponentType;
template <class T>
const ComponentType& TypeOf();

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, All };

/// A node of the scene: a place, a name, and the components that make it something.
class SceneObject final : public Referable {
public:
    /// A new, empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject();
    ~SceneObject();

    static void* operator new(size_t size) { return ObjectMemory::Take(size); }
    static void operator delete(void* object, size_t size) noexcept { ObjectMemory::Give(object, size); }

    /// Switches the object off at once and frees it, with its children, when the frame ends.
    void Destroy();
    /// It or an ancestor waits to be freed.
    bool IsDestroyed() const;
    /// Makes the object a root that survives scene loads, with its children.
    void Persist();
    /// It is, or stands below, a persistent root.
    bool IsPersistent() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Set it before the object's colliders are enabled.
    void SetLayer(int layer) { _layer = layer; }
    /// The names from its root down, as "/Level/Bridge".
    std::string Path() const;

    /// Switched on, like all its ancestors.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    // The tree.

    SceneObject* Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// It is `ancestor`, or stands below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows a path of child names, as "Body/Head". Null when it leads nowhere.
    SceneObject* Find(std::string_view path);
    /// The first object of this name below it, at any depth.
    SceneObject* FindBelow(std::string_view name);

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object its `OnCreate` and `OnEnable` run inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const ComponentType& type);

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On this object or below it, in document order. This object's own switch is not looked at.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (search == Search::All || _children[i]->_isActiveSelf) found = _children[i]->GetInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectInChildren(search, found);
        return found;
    }

    template <class T>
    void CollectInChildren(Search search, std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : _children) {
            if (search == Search::All || child->_isActiveSelf) child->CollectInChildren(search, found);
        }
    }

    /// One of its components overrides this step.
    bool Hears(Step step) const { return (_steps & StepBit(step)) != 0; }
    /// Calls `visit(Component&)` for each live component that overrides the step.
    template <class F>
    void Visit(Step step, F visit);

    // Its place relative to its parent.

    Vector3 LocalPosition() const { return _local.Position; }
    Quaternion LocalRotation() const { return _local.Rotation; }
    Vector3 LocalEulerAngles() const { return hop::EulerAngles(_local.Rotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    /// Turns by Euler angles about its own axes.
    void Rotate(Vector3 angles);

    // Its place in the world.

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const { return Placed().Rotation; }
    Vector3 EulerAngles() const { return hop::EulerAngles(Rotation()); }
    /// Exact unless a turned object stands below an unevenly scaled one.
    Vector3 Scale() const { return Placed().Scale; }
    const Matrix4& WorldMatrix() const { return Placed().Matrix; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 ToWorld(Vector3 localPoint) const { return WorldMatrix() * Vector4(localPoint, 1); }
    Vector3 ToLocal(Vector3 worldPoint) const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    // Where it is drawn. What moved in the last physics step is drawn on its way there; game code has no use for this.

    /// It or an ancestor is drawn between two physics steps in this frame.
    bool IsInterpolated() const;
    Matrix4 DrawnMatrix() const;
    /// Draws it where it now is: for a teleport inside a physics step.
    void SkipInterpolation() { _movedInStep = kNever; }

private:
    friend class World;
    friend class Component;

    static constexpr int64_t kNever = -1;

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };
    struct WorldPlace {
        Matrix4 Matrix;
        Quaternion Rotation;
        Vector3 Scale;
    };

    const WorldPlace& Placed() const {
        if (_isWorldStale || (_parent && _parent->_moves != _parentMovesSeen)) UpdateWorldPlace();
        return _world;
    }
    void UpdateWorldPlace() const;
    void MarkMoved();
    /// Without children, and with no component that hears moves, it need not be told when its parent moves.
    bool IsQuiet() const { return _children.empty() && !Hears(Step::Moved); }
    /// Lists it among its parent's loud children, or takes it off, as it now is.
    void RefreshLoudness();
    /// Inside a physics step, before the first move of that step.
    void RememberPoseBeforeStep();
    std::vector<SceneObject*>& Siblings() const;
    void Detach();

    Pose _local;
    mutable bool _isWorldStale = true;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isSceneRoot = false;  ///< A parentless object that is not one is a template, or still being built.
    bool _isPersistent = false;
    bool _isDestroyed = false;
    StepSet _steps = 0;
    Pose _beforeStep;
    int64_t _movedInStep = kNever;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    /// The children that a move is passed on to. The quiet ones see `_moves` change when they are next read, so
    /// moving a tree only goes through its branches.
    std::vector<SceneObject*> _loudChildren;
    uint32_t _moves = 0;  ///< How often its world went stale.
    mutable uint32_t _parentMovesSeen = 0;
    bool _isListedLoud = false;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _localScale{1};
    mutable WorldPlace _world;
    int _layer = 0;
    size_t _storageIndex = 0;
    std::string _name;
    std::string _tag;
};

}  // namespace hop
