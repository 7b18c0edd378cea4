/*
 * Keeps a body listed in the run's dynamics while it is enabled, and declares its settings.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace hop {

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("isKinematic", &RigidBody::IsKinematic);
    schema.Field("useGravity", &RigidBody::UseGravity);
    schema.Field("constraints", &RigidBody::Constraints);
    schema.Field("mass", &RigidBody::_mass);
    schema.Field("gravity", &RigidBody::_gravity);
    schema.Field("drag", &RigidBody::_drag);
    schema.Field("friction", &RigidBody::_friction);
    schema.Field("bounciness", &RigidBody::_bounciness);
    schema.Check([](const RigidBody& body, const Value& value) {
        // AddImpulse divides by it: an impulse of 6 on a mass of 2 adds 3, while a negative mass
        // would reverse the push.
        if (body._mass <= 0) value.Fail("a RigidBody's mass must be above 0");
    });
}

void RigidBody::AddImpulse(Vector3 impulse) {
    if (!IsKinematic) Velocity += impulse / _mass;
}

void RigidBody::OnEnable() {
    PerRun<PhysicsWorld>().Dynamics.Add(*this);
}

void RigidBody::OnDisable() {
    PerRun<PhysicsWorld>().Dynamics.Remove(*this);
    // Otherwise Travel() would keep reporting the last motion while the body is off.
    _travel = {};
}

}  // namespace hop
