#pragma once

#include "engine/physics/Carrier.h"
#include "engine/physics/Colliders.h"

namespace hop {

class Walk;

/// An upright capsule that goes where it is told, as far as the solids on the layers it meets allow: it slides along
/// walls, walks slopes and steps, and is pushed by what moves into it. Setting its object's position teleports it.
class CharacterMover : public CapsuleCollider, public Carrier {
public:
    static void Describe(Schema<CharacterMover>& schema);

    /// Gravity is the caller's to add. Does nothing while the mover is switched off.
    void Move(Vector3 displacement);

    /// How fast the last `Move` really went, in units a second.
    Vector3 Velocity() const { return _velocity; }
    /// The last `Move` came down on something.
    bool IsGrounded() const { return _isGrounded; }

    float SkinWidth() const { return _skinWidth; }
    Solid Shape() const override;
    Vector3 Travel() const override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void YieldToMovedSolids();
    Walk BeginWalk(float distance);
    void Shift(Vector3 offset);

    float _skinWidth = 0.02f;  ///< The gap it keeps to every solid.
    float _stepHeight = 0.3f;
    float _slopeLimit = 45;  ///< Degrees.

    Vector3 _velocity;
    bool _isGrounded = false;
    Vector3 _leftAt;  ///< Where it last put its object: found anywhere else, it has been teleported.
    Vector3 _travel;
};

}  // namespace hop
