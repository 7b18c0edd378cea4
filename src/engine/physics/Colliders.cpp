/*
 * Turns the fields of each collider, scaled by its object, into the Solid that the contact tests,
 * the queries and the simulation work on. Shape() works from the current fields and scale on each
 * call, and only ConvexCollider keeps a result between calls: its hull, which is costly to build.
 * Describe names the fields to the schema, those of the base through Extends.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Hull.h"

namespace hop {
namespace {

constexpr float kRescaled = 1e-4f;

Bounds BoundsOf(std::span<const Vector3> points) {
    Bounds bounds{points.empty() ? Vector3() : points[0]};
    for (const Vector3& point : points) bounds = bounds.Joined({point});
    return bounds;
}

}  // namespace

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::_size);
}

Solid BoxCollider::Shape() const {
    // A Solid takes half sizes: a size of 2 stretched by 3 gives 3. The sign of the size makes no
    // difference.
    return Placed(Solid::Kind::Box, glm::abs(_size) * Stretch() / 2.f);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &SphereCollider::_radius);
}

Solid SphereCollider::Shape() const {
    const Vector3 stretch = Stretch();
    return Placed(Solid::Kind::Round, {}, std::abs(_radius) * std::max({stretch.x, stretch.y, stretch.z}));
}

void UprightCollider::Describe(Schema<UprightCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &UprightCollider::_radius);
    schema.Field("height", &UprightCollider::_height);
}

void UprightCollider::SetRadius(float radius) {
    _radius = radius;
    Reshaped();
}

float UprightCollider::ScaledRadius() const {
    return std::abs(_radius) * std::max(Stretch().x, Stretch().z);
}

float UprightCollider::ScaledHalfHeight() const {
    return std::abs(_height) * Stretch().y / 2;
}

Solid CapsuleCollider::Shape() const {
    const float radius = ScaledRadius();
    // The round ends add the radius again: height 2 and radius 0.5 give a core of 0.5 each way and
    // a reach of 1. The floor of 0 turns a capsule wider than high into a ball.
    return Placed(Solid::Kind::Round, kUp * std::max(ScaledHalfHeight() - radius, 0.f), radius);
}

Solid CylinderCollider::Shape() const {
    const float radius = ScaledRadius();
    return Placed(Solid::Kind::Cylinder, {radius, ScaledHalfHeight(), radius});
}

void ConvexCollider::Describe(Schema<ConvexCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("points", &ConvexCollider::_points).Required();
    schema.Field("size", &ConvexCollider::_size);
    schema.Check([](const ConvexCollider& collider, const Value& value) {
        if (!Hull(collider._points).HasVolume()) value.Fail("the points of a ConvexCollider must not lie in one plane");
    });
}

Solid ConvexCollider::Shape() const {
    const Vector3 scale = _size * Object().Scale();
    const hop::Bounds bounds = BoundsOf(_points);
    // Only the scale is compared, so the hull relies on the points staying as they were loaded.
    if (!_hull || Distance(scale, _hullScale) > kRescaled) {
        std::vector<Vector3> points;
        // The hull is built round the middle of the points' box, and the solid's centre is moved
        // there below. Points from 0 to 4 along x at scale 2 give a hull from -4 to 4, and the
        // centre moves by 4.
        for (const Vector3& point : _points) points.push_back((point - bounds.Center) * scale);
        _hull = std::make_shared<Hull>(points);
        _hullScale = scale;
    }
    // Scaled flat, it is as good as the box round it.
    const Solid::Kind kind = _hull->HasVolume() ? Solid::Kind::Hull : Solid::Kind::Box;
    Solid solid = Placed(kind, bounds.Extents * glm::abs(scale));
    solid.Center += solid.Rotation * (bounds.Center * scale);
    // Borrowed: the collider's _hull owns it.
    solid.Hull = _hull.get();
    return solid;
}

}  // namespace hop
