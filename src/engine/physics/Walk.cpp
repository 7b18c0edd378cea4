#include "engine/physics/Walk.h"

namespace hop {
namespace {

constexpr int kMostSlides = 5;
constexpr int kMostPushes = 8;
constexpr float kTolerance = 0.002f;
constexpr float kSlopeLeeway = 0.5f;  ///< Degrees, so that a slope right at the limit is walkable.
constexpr float kSteepestLimit = 80;

// Where, from a point on an edge, to look for the top that it belongs to.
constexpr float kLedgeInward = 0.03f;
constexpr float kLedgeAbove = 0.06f;

constexpr float kEscapeStride = 0.1f;
constexpr int kEscapeStrides = 80;
constexpr int kEscapeHeadings = 8;

/// What is left of a motion along a surface. If that leads back into the surface before, it follows their crease.
Vector3 Deflect(Vector3 motion, Vector3 normal, Vector3 normalBefore) {
    const Vector3 along = motion - normal * std::min(Dot(motion, normal), 0.f);
    if (Dot(Normalized(along), normalBefore) > -kTolerance) return along;
    const Vector3 crease = Normalized(Cross(normal, normalBefore));
    return crease * Dot(motion, crease);
}

/// The motion tilted up or down to lie in the slope, at the same pace and heading as seen from above.
Vector3 OntoSlope(Vector3 motion, Vector3 normal) {
    return Flat(motion) - kUp * (Dot(Flat(motion), normal) / normal.y);
}

}  // namespace

Walk::Walk(PhysicsWorld& world, const Proxy& character, Limits limits, float distance)
    : _world(world),
      _character(character),
      _stepHeight(limits.StepHeight),
      _flatness(std::cos((std::min(limits.Slope, kSteepestLimit) + kSlopeLeeway) * kDegreesToRadians)),
      _distance(distance) {
    _world.Index.Refresh();
    _start = character.Shape;
    _start.Radius += character.Skin;
    LookAround(distance);
}

void Walk::LookAround(float distance) {
    const float reach = distance / _flatness + _stepHeight + _start.Radius;
    _obstacles = _world.Index.Obstacles(_character, Capsule().Bounds().Grown(reach));
}

bool Walk::IsAmongMovedSolids() const {
    return std::ranges::any_of(_obstacles, &Proxy::IsChanged);
}

std::optional<Nearest> Walk::DeepestOverlap() const {
    const Solid capsule = Capsule();
    const Bounds bounds = capsule.Bounds();
    std::optional<Nearest> deepest;
    for (const Proxy* obstacle : _obstacles) {
        if (!obstacle->Bounds.Overlaps(bounds)) continue;
        const Nearest nearest = obstacle->Shape.NearestTo(capsule);
        if (nearest.Gap < (deepest ? deepest->Gap : -kTolerance)) deepest = nearest;
    }
    return deepest;
}

void Walk::LeaveSolids() {
    std::optional<Nearest> overlap = DeepestOverlap();
    // Once its axis is inside a solid, the nearest surface need not be a way out.
    for (int i = 0; i < kMostPushes && overlap && overlap->Gap > -_start.Radius; ++i) {
        const Vector3 normal = overlap->Normal;
        _offset -= (IsWalkable(normal) ? kUp / normal.y : normal) * overlap->Gap;
        overlap = DeepestOverlap();
    }
    if (overlap && overlap->Gap < -_start.Radius / 2) Escape();
}

/// Buried or crushed, it takes the nearest free place above or beside it, and never one below.
void Walk::Escape() {
    _offset = {};
    LookAround(kEscapeStride * kEscapeStrides + _distance);
    // Squeezed from the side it may stand a little in the floor, which is no reason to turn a place down.
    const auto isFree = [this](Vector3 offset) {
        _offset = offset;
        const std::optional<Nearest> overlap = DeepestOverlap();
        return !overlap || overlap->Gap > -_character.Skin;
    };
    for (int stride = 1; stride <= kEscapeStrides; ++stride) {
        const float distance = kEscapeStride * static_cast<float>(stride);
        if (isFree(kUp * distance)) return;
        for (int i = 0; i < kEscapeHeadings; ++i) {
            if (isFree(AngleAxis(360.f * static_cast<float>(i) / kEscapeHeadings, kUp) * kForward * distance)) return;
        }
    }
    _offset = {};
}

bool Walk::Go(Vector3 displacement, bool wasGrounded) {
    const Vector3 across = Flat(displacement);
    _heading = Normalized(across);
    if (displacement.y > 0) GoVertically(displacement.y);
    GoAcross(across, displacement.y <= 0 || wasGrounded);
    if (displacement.y >= 0) return false;
    if (GoVertically(displacement.y)) return true;

    const float steepestDrop = Length(across) * std::sqrt(1 - _flatness * _flatness) / _flatness;
    return wasGrounded && ClingToGround(std::min(steepestDrop, _stepHeight));
}

std::optional<Walk::Hit> Walk::Advance(Vector3& motion) {
    if (IsZero(motion)) return std::nullopt;
    const float length = Length(motion);
    const Solid capsule = Capsule();
    const Bounds way = capsule.Bounds().Swept(motion).Grown(kTolerance);
    std::optional<Hit> first;
    for (const Proxy* obstacle : _obstacles) {
        if (!obstacle->Bounds.Overlaps(way)) continue;
        const std::optional<Touch> touch = obstacle->Shape.SweptBy(capsule, motion / length, length);
        if (touch && (!first || touch->Distance < first->Distance)) first = Hit{*touch, obstacle};
    }
    const Vector3 covered = first ? motion * (first->Distance / length) : motion;
    _offset += covered;
    motion -= covered;
    return first;
}

void Walk::Bump(const Hit& hit) {
    _world.Contacts.Bump(_character, *hit.Obstacle);
}

bool Walk::IsLedge(const Hit& hit) const {
    const Vector3 outward = Normalized(Flat(hit.Normal));
    if (hit.Normal.y <= 0 || Dot(outward, _heading) > -kTolerance) return false;
    const Nearest top = hit.Obstacle->Shape.NearestTo(hit.Point - outward * kLedgeInward + kUp * kLedgeAbove);
    return top.Gap > 0 && IsWalkable(top.Normal);
}

void Walk::GoAcross(Vector3 motion, bool mayStep) {
    Vector3 wallBefore;
    for (int i = 0; i < kMostSlides; ++i) {
        const std::optional<Hit> hit = Advance(motion);
        if (!hit) return;
        Bump(*hit);
        if (IsWalkable(hit->Normal)) {
            motion = OntoSlope(motion, hit->Normal);
            continue;
        }
        if (mayStep && StepUp(Flat(motion))) return;

        // Whatever is too steep counts as upright, so that running into it neither climbs it nor ducks under it.
        const Vector3 wall = Normalized(Flat(hit->Normal));
        motion = Flat(Deflect(Flat(motion), wall, wallBefore));
        if (Dot(motion, _heading) <= 0) return;
        wallBefore = wall;
    }
}

bool Walk::StepUp(Vector3 motion) {
    const Vector3 before = _offset;
    const float highestTop = Feet() + _stepHeight + kTolerance;
    const float wanted = Length(motion);

    Vector3 up = kUp * _stepHeight;
    Advance(up);
    Advance(motion);
    Vector3 down = kUp * (before.y - _offset.y);
    const std::optional<Hit> landing = Length(motion) < wanted - kTolerance / 2 ? Advance(down) : std::nullopt;
    if (landing && landing->Point.y <= highestTop && (IsWalkable(landing->Normal) || IsLedge(*landing))) return true;

    _offset = before;
    return false;
}

bool Walk::GoVertically(float rise) {
    Vector3 motion = kUp * rise;
    Vector3 normalBefore;
    for (int i = 0; i < kMostSlides; ++i) {
        const std::optional<Hit> hit = Advance(motion);
        if (!hit) return false;
        Bump(*hit);
        // A ceiling stops a rise just as the ground, turned over, stops a fall.
        if (IsWalkable(rise < 0 ? hit->Normal : -hit->Normal)) return true;
        if (rise < 0 && hit->Point.y <= Feet() + _stepHeight && IsLedge(*hit)) return true;

        motion = Deflect(motion, hit->Normal, normalBefore);
        if (motion.y * rise <= 0 || IsZero(motion)) return true;
        normalBefore = hit->Normal;
    }
    return true;
}

/// Keeps it on ground that falls away, so that it runs down a slope and does not hop.
bool Walk::ClingToGround(float depth) {
    const Vector3 before = _offset;
    Vector3 down = kUp * -depth;
    const std::optional<Hit> ground = Advance(down);
    if (ground && IsWalkable(ground->Normal)) return true;
    _offset = before;
    return false;
}

}  // namespace hop
