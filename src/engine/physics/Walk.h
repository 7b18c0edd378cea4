#pragma once

#include <optional>
#include <span>

#include "engine/physics/PhysicsWorld.h"

namespace hop {

/// One move of a character's capsule among the solids round it. A move goes up, across and down in turn, so that
/// gravity never creeps down a slope and a wall never slows a fall.
class Walk {
public:
    struct Limits {
        float StepHeight;
        float Slope;  ///< Degrees.
    };

    /// `distance` is the length of the move to come.
    Walk(PhysicsWorld& world, const Proxy& character, Limits limits, float distance);

    /// How far it has come.
    Vector3 Offset() const { return _offset; }
    /// One of the solids round it has moved since the last physics step.
    bool IsAmongMovedSolids() const;

    void LeaveSolids();
    /// Tells whether it ends on the ground.
    bool Go(Vector3 displacement, bool wasGrounded);

private:
    struct Hit : Touch {
        const Proxy* Obstacle;
    };

    Solid Capsule() const { return _start.MovedBy(_offset); }
    float Feet() const { return _start.Center.y + _offset.y - _start.Half.y - _start.Radius; }
    bool IsWalkable(Vector3 normal) const { return normal.y >= _flatness; }
    /// It is the edge of something walkable, and the character is making for it.
    bool IsLedge(const Hit& hit) const;
    void LookAround(float distance);

    std::optional<Nearest> DeepestOverlap() const;
    void Escape();

    /// Goes straight until something is in the way, and takes what it covered off `motion`.
    std::optional<Hit> Advance(Vector3& motion);
    void Bump(const Hit& hit);
    void GoAcross(Vector3 motion, bool mayStep);
    bool StepUp(Vector3 motion);
    /// Tells whether it was stopped.
    bool GoVertically(float rise);
    bool ClingToGround(float depth);

    PhysicsWorld& _world;
    const Proxy& _character;
    Solid _start;  ///< With its skin.
    float _stepHeight;
    float _flatness;  ///< The least y of a walkable normal.
    float _distance;
    std::span<Proxy* const> _obstacles;
    Vector3 _offset;
    Vector3 _heading;
};

}  // namespace hop
