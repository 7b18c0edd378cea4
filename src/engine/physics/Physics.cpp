/*
 * Answers ray, sphere and box queries about the live colliders. Each goes through FreshIndex,
 * which refreshes the index first, so that it sees objects where they stand now. A ray is a sphere
 * cast of radius 0, and CheckSphere is an overlap with room for one. Ties are settled by proxy id,
 * so that an answer does not hang on the order of the search.
 */
#include "engine/physics/Physics.h"

#include "engine/base/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace hop::Physics {
namespace {

// Keeps an unlimited cast, whose distance is infinite, to finite numbers.
constexpr float kLongestCast = 1e5f;

struct Found {
    float Gap;
    const Proxy* Is;
};

// A type of its own, since PerRun is asked by type.
struct Findings : std::vector<Found> {};

const ColliderIndex& FreshIndex() {
    ColliderIndex& index = PerRun<PhysicsWorld>().Index;
    index.Refresh();
    return index;
}

bool IsWanted(const Proxy& proxy, LayerMask mask, Triggers triggers) {
    return mask.Contains(proxy.Layer) && (!proxy.IsTrigger || triggers == Triggers::Include);
}

bool Crosses(const Bounds& box, Vector3 origin, Vector3 direction, float distance) {
    // Cuts the ray down to the part inside the box, axis by axis. A centre 5 ahead with an extent
    // of 1 leaves 4 to 6. One 5 behind gives -6 to -4, which ends before the start at 0 and so
    // misses.
    float enter = 0;
    float leave = distance;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.Center[axis] - origin[axis];
        if (direction[axis] == 0) {
            // A ray that runs along the slab is either beside it or never leaves it, and must not
            // be divided by 0.
            if (std::abs(offset) > box.Extents[axis]) return false;
            continue;
        }
        const float middle = offset / direction[axis];
        const float half = box.Extents[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave;
}

std::span<Collider*> Overlap(const Solid& solid, std::span<Collider*> room, LayerMask mask, Triggers triggers) {
    const ColliderIndex& index = FreshIndex();
    Findings& findings = PerRun<Findings>();
    findings.clear();
    index.Within(solid.Bounds(), [&](const Proxy& proxy) {
        if (!IsWanted(proxy, mask, triggers) || !proxy.Shape.Touches(solid)) return;
        // Measured from the solid's centre, not its surface.
        findings.push_back({proxy.Shape.NearestTo(solid.Center).Gap, &proxy});
    });
    // Sorted before it is cut to the room: of five findings with room for two, the nearest two
    // stay.
    std::ranges::sort(findings, {}, [](const Found& found) { return std::pair(found.Gap, found.Is->Id); });

    room = room.first(std::min(room.size(), findings.size()));
    for (size_t i = 0; i < room.size(); ++i) room[i] = findings[i].Is->Owner;
    return room;
}

}  // namespace

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask mask, Triggers triggers,
                              float leastWidth) {
    return SphereCast(origin, 0, direction, distance, mask, triggers, leastWidth);
}

std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float distance, LayerMask mask,
                                 Triggers triggers, float leastWidth) {
    // Made one long, so that distances along it are true lengths. A zero direction meets nothing.
    direction = Normalized(direction);
    if (IsZero(direction)) return std::nullopt;
    distance = std::min(distance, kLongestCast);

    const Solid sphere = Solid::Sphere(origin, radius);
    std::optional<RayHit> best;
    uint64_t bestId = 0;
    // Growing the box by the radius lets a plain ray test stand in for the sphere.
    const auto reaches = [&](const Bounds& box) { return Crosses(box.Grown(radius), origin, direction, distance); };
    FreshIndex().Search(reaches, [&](const Proxy& proxy) {
        // A negative gap means that the sphere starts inside.
        if (!IsWanted(proxy, mask, triggers) || proxy.Shape.NearestTo(sphere).Gap < 0) return;
        // Both widths must be below the limit: at 1, a fence 0.2 by 4 is still seen, but a post
        // 0.2 by 0.2 is not.
        if (2 * std::max(proxy.Bounds.Extents.x, proxy.Bounds.Extents.z) < leastWidth) return;
        const std::optional<Touch> touch = proxy.Shape.SweptBy(sphere, direction, distance);
        // At equal distance the lower id wins.
        if (!touch || (best && std::pair(best->Distance, bestId) < std::pair(touch->Distance, proxy.Id))) return;
        best = {proxy.Owner, touch->Point, touch->Normal, touch->Distance};
        bestId = proxy.Id;
    });
    return best;
}

bool CheckSphere(Vector3 center, float radius, LayerMask mask, Triggers triggers) {
    std::array<Collider*, 1> room{};
    return !OverlapSphere(center, radius, room, mask, triggers).empty();
}

std::span<Collider*> OverlapSphere(Vector3 center, float radius, std::span<Collider*> room, LayerMask mask,
                                   Triggers triggers) {
    return Overlap(Solid::Sphere(center, radius), room, mask, triggers);
}

std::span<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Collider*> room,
                                LayerMask mask, Triggers triggers) {
    return Overlap({Solid::Kind::Box, center, rotation, glm::abs(halfExtents)}, room, mask, triggers);
}

}  // namespace hop::Physics
