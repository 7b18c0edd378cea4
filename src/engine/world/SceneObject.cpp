/*
 * Manages an object's place in the tree: its parent, activity, persistence and destruction, and
 * lookups by path. The parent pointer and the list that Siblings returns describe the same link
 * and have to change together. Changes that can affect activity end in the world's
 * RefreshActivity. Destroy only marks and schedules; the object remains until the world frees it.
 */
#include "engine/world/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/world/World.h"

namespace hop {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject* object = &PerRun<World>().NewObject(std::move(name), nullptr);
    PerRun<World>().AddToScene({&object, 1}, parent);
    return *object;
}

void SceneObject::Destroy() {
    if (std::exchange(_isDestroyed, true)) return;
    _isActiveSelf = false;
    PerRun<World>().DestroyAtEndOfFrame(*this);
    PerRun<World>().RefreshActivity(*this);
}

bool SceneObject::IsDestroyed() const {
    // An active object answers without climbing. An inactive one also counts as destroyed when any
    // ancestor is.
    return !_isActive && (_isDestroyed || (_parent && _parent->IsDestroyed()));
}

void SceneObject::Persist() {
    SetParent(nullptr);
    // Follows SetParent, which clears the flag whenever it moves the object.
    _isPersistent = true;
}

bool SceneObject::IsPersistent() const {
    return _parent ? _parent->IsPersistent() : _isPersistent;
}

std::string SceneObject::Path() const {
    return (_parent ? _parent->Path() : "") + "/" + _name;
}

void SceneObject::SetActive(bool isActive) {
    if (_isDestroyed || isActive == _isActiveSelf) return;
    _isActiveSelf = isActive;
    PerRun<World>().RefreshActivity(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) return;
    // A loop of parents would keep every climb to the root, such as IsWithin, from ending.
    if (parent && parent->IsWithin(*this)) return Log::Error("{} cannot stand below itself", Path());

    // Read while the old parent still applies, for restoring the world pose below.
    const WorldPlace before = Placed();
    Detach();
    _parent = parent;
    _isSceneRoot = !parent;
    _isPersistent = false;
    // Siblings goes by the current parent, so Detach had to run before the assignment and this
    // after it.
    Siblings().push_back(this);
    RefreshLoudness();
    if (parent) parent->RefreshLoudness();
    MarkMoved();
    if (keep == Keep::World) {
        SetPose(before.Matrix[3], before.Rotation);
        const Vector3 outer = parent ? parent->Scale() : Vector3(1);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. If the parent is flat
        // on some axis the division has no answer, and the local scale stays as it is.
        if (outer.x * outer.y * outer.z != 0) SetLocalScale(before.Scale / outer);
    }
    SkipInterpolation();
    PerRun<World>().RefreshActivity(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : PerRun<World>().Roots();
}

void SceneObject::Detach() {
    std::erase(Siblings(), this);
    if (!_parent) return;
    if (std::exchange(_isListedLoud, false)) std::erase(_parent->_loudChildren, this);
    // The parent may have been loud only because of this child.
    _parent->RefreshLoudness();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = CutAt(path, '/');
    if (name == ".") return Find(path);
    if (name == "..") return _parent ? _parent->Find(path) : nullptr;
    // Only the first child of that name is followed, even if the rest of the path exists under a
    // later namesake.
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : (*child)->Find(path);
}

SceneObject* SceneObject::FindBelow(std::string_view name) {
    // Searches each child's whole subtree before the next child, and does not consider this object
    // itself.
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (SceneObject* found = child->FindBelow(name)) return found;
    }
    return nullptr;
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = World::NewComponent(*this, type);
    component.Create();
    // On an inactive object neither call runs a step. On an active one OnCreate comes first, then
    // OnEnable if the component is still enabled.
    component.CatchUp();
    return component;
}

}  // namespace hop
