/*
 * Ties a collider's `Proxy` to the physics index: enabling adds it, disabling removes it, and a
 * change of shape marks it for the next refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/base/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace hop {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::_center);
    schema.Field("isTrigger", &Collider::_isTrigger);
}

Collider::Collider() : _proxy(std::make_unique<Proxy>(Proxy{.Owner = this})) {}

// Defined here, where `Proxy` is complete, as its `unique_ptr` needs.
Collider::~Collider() = default;

void Collider::OnEnable() {
    PerRun<PhysicsWorld>().Index.Add(*_proxy);
}

void Collider::OnDisable() {
    PerRun<PhysicsWorld>().Index.Remove(*_proxy);
}

void Collider::Reshaped() {
    // A collider that is not live needs no mark, since `Add` makes one.
    if (_proxy->IsLive) PerRun<PhysicsWorld>().Index.MarkStale(*_proxy);
}

Solid Collider::Placed(Solid::Kind kind, Vector3 half, float radius) const {
    return {kind, Object().ToWorld(_center), Object().Rotation(), half, radius};
}

}  // namespace hop
