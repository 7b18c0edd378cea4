#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace hop {

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Solid Shape() const override;

private:
    Vector3 _size{1};
};

/// A ball. It takes the largest of its object's three scales.
class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    Solid Shape() const override;

private:
    float _radius = 0.5f;
};

/// Base of the colliders that stand round their object's Y axis. The radius takes the larger of the other two scales.
class UprightCollider : public Collider {
public:
    static void Describe(Schema<UprightCollider>& schema);

    void SetRadius(float radius);

protected:
    float ScaledRadius() const;
    float ScaledHalfHeight() const;

private:
    float _radius = 0.5f;
    float _height = 2;  ///< From end to end.
};

/// A pillar with round ends. One that is wider than high is a ball.
class CapsuleCollider : public UprightCollider {
public:
    Solid Shape() const override;
};

/// A pillar with flat ends, as for a round pad.
class CylinderCollider : public UprightCollider {
public:
    Solid Shape() const override;
};

/// The smallest convex shape round some points, as for a ramp.
class ConvexCollider : public Collider {
public:
    static void Describe(Schema<ConvexCollider>& schema);

    Solid Shape() const override;

private:
    std::vector<Vector3> _points;
    Vector3 _size{1};  ///< Multiplies the points.
    mutable std::shared_ptr<const Hull> _hull;
    mutable Vector3 _hullScale;
};

}  // namespace hop
