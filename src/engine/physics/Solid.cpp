#include "engine/physics/Solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletShape.h"
#include "engine/physics/Hull.h"

// Whatever involves a round solid is worked out from exact distances. A general solver's normals wobble on large
// boxes in single precision, and the character would show it.

namespace hop {
namespace {

constexpr float kTouching = 5e-4f;  ///< A gap that counts as none; floats are a quarter of it apart at a course's end.
constexpr float kParallel = 1e-4f;  ///< A rate of approach that counts as none.
constexpr int kAxisHalvings = 16;
constexpr int kMostAdvances = 32;

// A touch that is this shallow, and is over so much further on, only brushes an edge: a seam between two boxes.
constexpr float kBrushingRate = 0.15f;
constexpr float kBrushingLength = 0.06f;
constexpr float kBrushingDepth = 0.003f;

Nearest Between(Vector3 surface, Vector3 point, float radius = 0) {
    const float distance = Distance(surface, point);
    const Vector3 normal = distance > 0 ? (point - surface) / distance : kUp;
    return {distance - radius, normal, surface + normal * radius};
}

Nearest NearestOnBox(Vector3 half, Vector3 point) {
    const Vector3 beyond = glm::abs(point) - half;
    const int side = beyond.x > beyond.y ? 0 : 1;
    const int axis = beyond.z > beyond[side] ? 2 : side;
    if (beyond[axis] > 0) return Between(glm::clamp(point, -half, half), point);
    Vector3 normal;
    normal[axis] = std::copysign(1.f, point[axis]);
    return {beyond[axis], normal, point - normal * beyond[axis]};
}

/// Cut through its axis and the point, a cylinder is a rectangle.
Nearest NearestOnCylinder(Vector3 half, Vector3 point) {
    const float fromAxis = Length(Flat(point));
    const Vector3 outward = fromAxis > 0 ? Flat(point) / fromAxis : kRight;
    const Nearest cut = NearestOnBox(half, {fromAxis, point.y, 0});
    return {cut.Gap, outward * cut.Normal.x + kUp * cut.Normal.y, outward * cut.Point.x + kUp * cut.Point.y};
}

Nearest NearestInOwnSpace(const Solid& solid, Vector3 point) {
    switch (solid.Is) {
        case Solid::Kind::Box: return NearestOnBox(solid.Half, point);
        case Solid::Kind::Cylinder: return NearestOnCylinder(solid.Half, point);
        case Solid::Kind::Hull: return solid.Hull->NearestTo(point);
        case Solid::Kind::Round: break;
    }
    return Between(kUp * std::clamp(point.y, -solid.Half.y, solid.Half.y), point, solid.Radius);
}

/// Along a line the distance to a convex solid falls and then rises, and the normal tells which it does.
Nearest NearestToSegment(const Solid& solid, Vector3 from, Vector3 to) {
    const Vector3 along = Normalized(to - from);
    Nearest nearest = NearestInOwnSpace(solid, from);
    if (Dot(nearest.Normal, along) > -kParallel) return nearest;
    nearest = NearestInOwnSpace(solid, to);
    if (Dot(nearest.Normal, along) < kParallel) return nearest;

    for (int i = 0; i < kAxisHalvings; ++i) {
        const Vector3 middle = (from + to) / 2.f;
        nearest = NearestInOwnSpace(solid, middle);
        const float slope = Dot(nearest.Normal, along);
        if (std::abs(slope) < kParallel) break;
        (slope < 0 ? from : to) = middle;
    }
    return nearest;
}

/// `offset` moves the round one. It is added once both are near the origin, where floats are fine.
Nearest NearestToRound(const Solid& solid, const Solid& round, Vector3 offset) {
    const Quaternion toOwn = Inverse(solid.Rotation);
    const Vector3 center = toOwn * (round.Center - solid.Center + offset);
    const Vector3 axis = toOwn * (round.Rotation * round.Half);
    const Nearest nearest = NearestToSegment(solid, center - axis, center + axis);
    return {nearest.Gap - round.Radius, solid.Rotation * nearest.Normal, solid.Center + solid.Rotation * nearest.Point};
}

bool OnlyBrushes(const Solid& solid, const Solid& round, Vector3 direction, float travelled) {
    const Nearest ahead = NearestToRound(solid, round, direction * (travelled + kBrushingLength));
    return ahead.Gap > -kBrushingDepth && Dot(ahead.Normal, direction) > -kParallel;
}

}  // namespace

Solid Solid::MovedBy(Vector3 offset) const {
    Solid moved = *this;
    moved.Center += offset;
    return moved;
}

Bounds Solid::Bounds() const {
    const Vector3 extents = glm::abs(Rotation * kRight) * Half.x + glm::abs(Rotation * kUp) * Half.y +
                            glm::abs(Rotation * kForward) * Half.z;
    return {Center, extents + Radius};
}

float Solid::Thickness() const {
    return 2 * (Radius + std::min({Half.x, Half.y, Half.z}));
}

Nearest Solid::NearestTo(Vector3 point) const {
    return NearestTo(Sphere(point, 0));
}

Nearest Solid::NearestTo(const Solid& round) const {
    return NearestToRound(*this, round, {});
}

std::optional<Touch> Solid::SweptBy(const Solid& round, Vector3 direction, float distance) const {
    // Advancing to the plane that touches the nearest point can never overshoot a convex solid.
    Touch touch;
    for (int i = 0; i < kMostAdvances; ++i) {
        const Nearest nearest = NearestToRound(*this, round, direction * touch.Distance);
        const float rate = -Dot(nearest.Normal, direction);
        if (rate < kParallel) return std::nullopt;
        touch.Normal = nearest.Normal;
        touch.Point = nearest.Point;
        if (nearest.Gap < kTouching) {
            if (rate < kBrushingRate && OnlyBrushes(*this, round, direction, touch.Distance)) return std::nullopt;
            break;
        }
        // Stopping just short keeps a ray outside, where the normal is sure.
        touch.Distance += (nearest.Gap - kTouching / 2) / rate;
        if (touch.Distance > distance) return std::nullopt;
    }
    return touch;
}

bool Solid::Touches(const Solid& other, float margin) const {
    if (other.IsRound()) return NearestTo(other).Gap <= margin;
    if (IsRound()) return other.Touches(*this, margin);

    const Vector3 offset = other.Center - Center;
    btGjkEpaSolver2::sResults result{};
    const bool isApart =
        btGjkEpaSolver2::Distance(BulletShape(*this, 0).Get(), ToBullet({}, Rotation), BulletShape(other, 0).Get(),
                                  ToBullet(offset, other.Rotation), ToBullet(offset), result);
    return !isApart || result.distance <= margin;
}

}  // namespace hop
