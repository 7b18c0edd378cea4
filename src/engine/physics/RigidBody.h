#pragma once

#include "engine/content/Schema.h"
#include "engine/physics/Carrier.h"

namespace hop {

/// What a rigid body is kept from doing.
enum class Constraints { None, FreezeRotation, FreezeAll };

/// Lets its object fly, fall and bounce. Its shape is the first solid collider on the object or below it; with none it
/// passes through everything. A kinematic body is moved only by its transform, and serves to make contacts.
class RigidBody : public Component, public Carrier {
public:
    static void Describe(Schema<RigidBody>& schema);

    /// Changes the velocity by `impulse / mass`. A kinematic body ignores it.
    void AddImpulse(Vector3 impulse);

    Vector3 Travel() const override { return _travel; }

    Vector3 Velocity;
    Vector3 AngularVelocity;  ///< Radians a second, about the world's axes.
    bool IsKinematic = false;
    bool UseGravity = true;
    hop::Constraints Constraints = Constraints::None;

private:
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1;
    float _gravity = -9.81f;
    float _drag = 0;  ///< The share of its speed that it loses in a second, 0..1.
    float _friction = 0.6f;
    float _bounciness = 0;
    Vector3 _travel;
    size_t _listed = 0;  ///< Where the dynamics list it, while it is on.
};

}  // namespace hop
