#include "engine/world/Component.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

/// Whatever goes further than this in one physics step did not travel there.
constexpr float kTeleportDistance = 3;

/// The product with a turn about Y alone, which is most turns, in half the multiplications.
Quaternion Yawed(Quaternion rotation, float yaw) {
    const Quaternion turn = About(kUp, yaw);
    const float c = turn.w;
    const float s = turn.y;
    return {rotation.w * c - rotation.y * s, rotation.x * c - rotation.z * s, rotation.y * c + rotation.w * s,
            rotation.z * c + rotation.x * s};
}

}  // namespace

void SceneObject::SetLocalPosition(Vector3 position) {
    if (position == _local.Position) return;
    if (Time::IsInPhysicsStep()) RememberPoseBeforeStep();
    _local.Position = position;
    if (!Time::IsInPhysicsStep() || Distance(_beforeStep.Position, position) > kTeleportDistance) {
        _beforeStep.Position = position;
    }
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _local.Rotation) return;
    if (Time::IsInPhysicsStep()) RememberPoseBeforeStep();
    _local.Rotation = rotation;
    if (!Time::IsInPhysicsStep()) _beforeStep.Rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::Rotate(Vector3 angles) {
    const Quaternion turned =
        angles.x == 0 && angles.z == 0 ? Yawed(_local.Rotation, angles.y) : _local.Rotation * Euler(angles);
    // One Newton step keeps it at unit length, which endless turning would wear away.
    SetLocalRotation(turned * (1.5f - 0.5f * glm::dot(turned, turned)));
}

Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    const Vector3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    const Vector3 scaled = Inverse(_local.Rotation) * (inParent - _local.Position);
    return {Ratio(scaled.x, _localScale.x), Ratio(scaled.y, _localScale.y), Ratio(scaled.z, _localScale.z)};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::UpdateWorldPlace() const {
    _world = {Compose(_local.Position, _local.Rotation, _localScale), _local.Rotation, _localScale};
    if (_parent) {
        const WorldPlace& outer = _parent->Placed();
        _world = {outer.Matrix * _world.Matrix, outer.Rotation * _world.Rotation, outer.Scale * _world.Scale};
        _parentMovesSeen = _parent->_moves;
    }
    _isWorldStale = false;
}

// Every loud object below a stale one is stale too, and has been told. A quiet one finds out from its parent's count
// of moves, which only goes up while the parent is fresh, and so is never behind while it is stale.
void SceneObject::MarkMoved() {
    if (std::exchange(_isWorldStale, true)) return;
    ++_moves;
    Visit(Step::Moved, [](Component& component) { component.OnMoved(); });
    // From the end, since a child that stops hearing moves as it is told leaves the list there and then.
    for (size_t i = _loudChildren.size(); i-- > 0;) _loudChildren[i]->MarkMoved();
}

void SceneObject::RefreshLoudness() {
    if (!_parent || _isListedLoud != IsQuiet()) return;
    _isListedLoud = !_isListedLoud;
    if (!_isListedLoud) {
        std::erase(_parent->_loudChildren, this);
        return;
    }
    _parent->_loudChildren.push_back(this);
    // It was not told of its parent's moves while it was quiet.
    if (_parent->_moves != _parentMovesSeen) MarkMoved();
}

void SceneObject::RememberPoseBeforeStep() {
    if (_movedInStep == Time::PhysicsStepCount()) return;
    // What is switched off, or still being built, is being placed rather than moved.
    if (!_isActive) return;
    _movedInStep = Time::PhysicsStepCount();
    _beforeStep = _local;
}

bool SceneObject::IsInterpolated() const {
    return _movedInStep == Time::PhysicsStepCount() || (_parent && _parent->IsInterpolated());
}

Matrix4 SceneObject::DrawnMatrix() const {
    if (!IsInterpolated()) return WorldMatrix();
    Pose drawn = _local;
    if (_movedInStep == Time::PhysicsStepCount()) {
        drawn.Position = Lerp(_beforeStep.Position, _local.Position, Time::PhysicsBlend());
        drawn.Rotation = Lerp(_beforeStep.Rotation, _local.Rotation, Time::PhysicsBlend());
    }
    const Matrix4 local = Compose(drawn.Position, drawn.Rotation, _localScale);
    return _parent ? _parent->DrawnMatrix() * local : local;
}

}  // namespace hop
