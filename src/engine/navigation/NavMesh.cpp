/*
 * Builds a Detour mesh out of baked tiles, checks that the links are attached to it, and answers
 * searches. The constructor adds the tiles before CheckLinks, which reads the connections that
 * Detour makes while tiles are added. Searches begin with Locate, which turns a point into a
 * polygon and a position on it. Plan works in buffers that belong to the mesh, so one mesh serves
 * one plan at a time.
 */
#include "engine/navigation/NavMesh.h"

#include <bit>

#include "engine/navigation/TileBaker.h"
#include "engine/physics/Collider.h"

namespace hop {
namespace {

// When a search uses these up, Detour returns the way to the best polygon it reached, which Plan
// reports as partial.
constexpr int kSearchNodes = 4096;
constexpr int kAddressBits = 22;  ///< What a polygon's reference has for its tile and its place there.

/// Which ends of a link have found a polygon.
struct Attachment {
    bool Start = false;
    bool End = false;
};

std::string Describe(Vector3 point) {
    return Format("[{:.1f}, {:.1f}, {:.1f}]", point.x, point.y, point.z);
}

/// Something solid of the object, or below it, lies under the point, at most a unit above or below it.
bool LandsOn(Vector3 point, const SceneObject& object) {
    constexpr float kReach = 1;
    std::vector<Collider*> colliders;
    object.CollectInChildren(Search::All, colliders);
    // The probe starts a unit above the point and sweeps two units down, so for a point at height
    // 5 it runs from 6 to 4.
    const Solid probe = Solid::Sphere(point + Vector3(0, kReach, 0), 0.05f);
    return std::ranges::any_of(colliders, [&](const Collider* collider) {
        return !collider->IsTrigger() && collider->Shape().SweptBy(probe, {0, -1, 0}, 2 * kReach);
    });
}

/// An end that names an object must land on it, so that a point left behind when the object moved is a fault.
void CheckLanding(const NavLink& link, const NavLinkEnd& end, std::string_view which) {
    if (!end.On || LandsOn(link.Object().ToWorld(end.Point), *end.On)) return;
    throw ContentError(end.Where, Format("the link {} {} at {}, which is not on {}", link.Object().Path(), which,
                                         Describe(end.Point), end.On->Path()))
        .SetAbout(&link);
}

}  // namespace

NavMesh::NavMesh(const NavWalker& walker, const NavSolids& solids, std::span<NavLink* const> links) {
    const TileBaker baker(walker, solids, links);
    // Tiles and polygons share the address bits, so the tile count is rounded up to a power of
    // two: 5 tiles make 8, which take 3 bits and leave 19, or 524288 polygons a tile. In a 32-bit
    // reference ten bits remain for Detour's salt, the fewest that init accepts.
    const unsigned tileCount = std::bit_ceil(std::max(static_cast<unsigned>(baker.Tiles().size()), 2U));
    const dtNavMeshParams params{.tileWidth = TileBaker::kTileSize,
                                 .tileHeight = TileBaker::kTileSize,
                                 .maxTiles = static_cast<int>(tileCount),
                                 .maxPolys = static_cast<int>((1U << kAddressBits) / tileCount)};
    _mesh.init(&params);
    for (const auto& [tile, tileSolids] : baker.Tiles()) baker.AddTile(tile, tileSolids, _mesh);
    _query.init(&_mesh, kSearchNodes);
    CheckLinks(links);
}

void NavMesh::CheckLinks(std::span<NavLink* const> links) const {
    for (const NavLink* link : links) {
        CheckLanding(*link, link->Start(), "starts");
        CheckLanding(*link, link->End(), "ends");
    }
    std::vector<Attachment> attachments(links.size());
    for (int i = 0; i < _mesh.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *_mesh.getTile(i);
        // Slots without a tile have no header; the rounding up in the constructor can leave some.
        for (int k = 0; tile.header && k < tile.header->offMeshConCount; ++k) {
            const dtOffMeshConnection& connection = tile.offMeshCons[k];
            // The user id serves as an index into `links`, so the baker must number its
            // connections by the order of that same span.
            Attachment& attachment = attachments[connection.userId];
            // Detour hangs these on the connection's own polygon: edge 0 joins its start to the
            // ground, the other its end.
            for (unsigned at = tile.polys[connection.poly].firstLink; at != DT_NULL_LINK; at = tile.links[at].next) {
                (tile.links[at].edge == 0 ? attachment.Start : attachment.End) = true;
            }
        }
    }
    for (size_t i = 0; i < links.size(); ++i) {
        // Detour looks for the far end only once the start has found a polygon, so an attached end
        // vouches for both.
        if (attachments[i].End) continue;
        const NavLink& link = *links[i];
        // Detour seeks the far end in the start's tile and those around it, so only the extent
        // along x and z can put it out of reach. Height does not count.
        const Vector3 span = glm::abs(link.To() - link.From());
        const std::string why = std::max(span.x, span.z) > TileBaker::kTileSize
                                    ? Format("is longer than {} units", TileBaker::kTileSize)
                                : attachments[i].Start ? "does not end on the navigation mesh"
                                                       : "does not start on the navigation mesh";
        throw ContentError(link.Where(), Format("the link {} from {} to {} {}", link.Object().Path(),
                                                Describe(link.From()), Describe(link.To()), why))
            .SetAbout(&link);
    }
}

std::optional<NavSpot> NavMesh::Locate(Vector3 point, Vector3 reach) const {
    NavSpot spot;
    _query.findNearestPoly(&point.x, &reach.x, &_filter, &spot.Polygon, &spot.Position.x);
    // The polygon is tested because Detour reports success even when nothing lies within reach,
    // and then leaves the reference 0.
    return spot.Polygon ? std::optional(spot) : std::nullopt;
}

// Finds the polygons first and then pulls a string through them to get the corners. The path is
// written only after both have succeeded, so a failure leaves the caller's path as it was.
std::span<const dtPolyRef> NavMesh::Plan(const NavSpot& start, Vector3 target, NavPath& path) {
    const std::optional<NavSpot> end = Locate(target);
    if (!end) return {};
    int length = 0;
    _query.findPath(start.Polygon, end->Polygon, &start.Position.x, &end->Position.x, &_filter, _polygons.data(),
                    &length, kLongestPath);
    std::span<const dtPolyRef> polygons(_polygons.data(), length);
    if (polygons.empty()) return {};

    int cornerCount = 0;
    _query.findStraightPath(&start.Position.x, &end->Position.x, polygons.data(), length, &_corners[0].x, nullptr,
                            nullptr, &cornerCount, kLongestPath);
    if (cornerCount == 0) return {};
    // Detour also returns a way that stops short, when the target cannot be reached or the way has
    // more than kLongestPath polygons. The last polygon tells the two outcomes apart.
    path.Status = polygons.back() == end->Polygon ? NavPath::Outcome::Complete : NavPath::Outcome::Partial;
    path.Corners.assign(_corners.begin(), _corners.begin() + cornerCount);
    return polygons;
}

bool NavMesh::IsBlocked(const NavSpot& start, Vector3 target) const {
    // A corner of a path lies right on an edge, which is not what blocks the way from it or to it.
    constexpr float kSlack = 0.05f;
    // Both ends move towards each other by the slack: from x = 0 to x = 10 the ray runs from 0.05
    // to 9.95. If there is no polygon at the shifted start, the original one serves.
    const Vector3 along = Normalized(Flat(target - start.Position)) * kSlack;
    const NavSpot from = Locate(start.Position + along).value_or(start);
    const Vector3 to = target - along;
    dtRaycastHit hit{};
    _query.raycast(from.Polygon, &from.Position.x, &to.x, &_filter, 0, &hit);
    // Detour sets t to the largest float when the ray arrives, else to the fraction of the way at
    // which it met an edge: 0.4 of 10 units is 4 units on. The ray ignores the target's height.
    return hit.t < 1;
}

// The polygon before decides the direction: on a link taken backwards, Detour hands out its two
// ends swapped. It fails for a polygon that is not a link.
std::optional<Vector3> NavMesh::LinkStart(dtPolyRef before, dtPolyRef link) const {
    Vector3 start;
    Vector3 end;
    if (dtStatusFailed(_mesh.getOffMeshConnectionPolyEndPoints(before, link, &start.x, &end.x))) return std::nullopt;
    return start;
}

int NavMesh::AreaOf(dtPolyRef polygon) const {
    unsigned char area = 0;
    _mesh.getPolyArea(polygon, &area);
    return area;
}

}  // namespace hop
