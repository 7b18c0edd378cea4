#pragma once

#include <memory>
#include <optional>

#include "engine/content/Schema.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Carrier.h"

namespace hop {

class Corridor;

/// A link as an agent is about to cross it.
struct NavCrossing {
    Vector3 Start;
    Vector3 End;
    int Area = 0;
};

/// Walks its object over the navigation mesh to a destination, keeping out of other agents. Moved by anything else,
/// as by a knock-back, it goes along as far as the mesh does.
class NavAgent : public Component, public Carrier {
public:
    static void Describe(Schema<NavAgent>& schema);

    NavAgent();
    ~NavAgent() override;

    /// Plans at once. It refuses, and keeps its path, when it is off or the mesh is not near it or the target.
    bool SetDestination(Vector3 target);
    /// Where its path ends; without one, where it is.
    Vector3 Destination() const;
    /// As it was planned. It stays after the agent has arrived.
    const NavPath& Path() const { return _path; }
    bool HasPath() const { return !_path.Corners.empty(); }
    void ResetPath();
    /// Plans from where it is, without taking the path. Tells whether there is one, even a partial one.
    bool CalculatePath(Vector3 target, NavPath& path) const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vector3 Velocity() const { return _velocity; }

    /// Puts it and its object there, switched on or not, and drops its path and link. Tells whether the mesh is near.
    bool Warp(Vector3 position);
    bool IsOnMesh() const;
    /// Where it would put its object, for those that take that into their own hands.
    Vector3 NextPosition() const;
    void SetNextPosition(Vector3 position);

    /// On a link, and without `AutoTraverseLinks`, it leaves its object alone until the link is completed.
    bool IsOnLink() const { return _link.has_value(); }
    const std::optional<NavCrossing>& CurrentLink() const { return _link; }
    /// Puts it at the link's end, from where it walks on.
    void CompleteLink();

    float Speed = 3.5f;
    float Acceleration = 20;
    float AngularSpeed = 540;  ///< Degrees a second.
    float StoppingDistance = 0;
    float Radius = 0.35f;
    float Height = 1.6f;
    float BaseOffset = 0;    ///< How far its object's origin is above the mesh.
    bool IsStopped = false;  ///< It stands still and keeps its path.
    bool UpdatePosition = true;
    bool UpdateRotation = true;
    bool AutoTraverseLinks = true;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    bool Settle(Vector3 position);
    void NoticeDisplacement();
    void Advance(float seconds);
    void Walk(float seconds);
    void Cross(float seconds);
    void PlaceObject();

    std::unique_ptr<Corridor> _corridor;
    NavPath _path;
    std::optional<NavCrossing> _link;
    Vector3 _velocity;
    Vector3 _leftAt;     ///< Where it last put its object.
    float _wayToGo = 0;  ///< To its next link or its destination, while it walks; else 0.
};

}  // namespace hop
