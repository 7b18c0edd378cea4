/*
 * Bakes solids into Detour tiles in two stages. The constructor sorts the solids into the tiles
 * they reach and flattens the links into the parallel arrays that Detour reads. `AddTile` then
 * takes one such tile, has `Fill` write its solids into a Recast heightfield as columns, runs
 * Recast's steps up to polygons, and hands those to `Store`. The sorted solids are borrowed
 * pointers, so the `NavSolids` must outlive the baker. A tile that fails to bake or has no
 * walkable ground is left out without an error.
 */
#include "engine/navigation/TileBaker.h"

#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace hop {
namespace {

constexpr float kCell = 0.25f;
constexpr float kCellHeight = 0.05f;
constexpr float kProbeRadius = 0.49f * kCell;
constexpr int kBorderCells = 3;  ///< Beyond the walker's radius, so that neighbouring tiles agree on their edges.
constexpr int kSmallestIsland = 2;
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.1f;  ///< In cells.
constexpr float kHeightSpacing = 1.5f;
constexpr float kHeightError = 0.1f;
// Detour's query filters pass over a polygon that has no flag set, so polygons and links both
// carry this one.
constexpr unsigned short kPassable = 1;

// How far from the mesh the end of a link may be.
constexpr float kLinkReach = 1;
// Detour searches as far up and down as the tile's climb for the ground at a link's end, so
// `Store` raises a smaller step height to this: 0.3 becomes 0.6, while 0.8 stays.
constexpr float kLinkRise = 0.6f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int CellsIn(float length, float cell) {
    return ToInt(std::round(length / cell));
}

// Rounds down rather than towards zero: -3 / 24 gives tile -1, where a plain cast would give 0 and
// fold the tiles on both sides of the origin into one.
int IndexOf(float place, float width) {
    return ToInt(std::floor(place / width));
}

/// The stretch of a vertical line that lies inside a solid.
struct Column {
    float Bottom;
    float Top;
    float Flatness;  ///< The y of the normal at its top.
};

/// The line is nearly a cell thick, so that no thin wall slips between two of them.
std::optional<Column> ColumnThrough(const Solid& solid, const Bounds& bounds, bool isPrism, float x, float z) {
    if (isPrism) {
        // An upright box or cylinder has the same outline at every height, so one distance test at
        // mid-height settles the whole column.
        if (solid.NearestTo(Vector3(x, bounds.Center.y, z)).Gap > kProbeRadius) return std::nullopt;
        return Column{bounds.Min().y, bounds.Max().y, 1};
    }
    // The probe starts a full cell beyond the bounds, and its radius is less than that, so it
    // begins clear of the solid.
    const float reach = bounds.Extents.y + kCell;
    const Solid probe = Solid::Sphere({x, bounds.Center.y, z}, kProbeRadius);
    const std::optional<Touch> top = solid.SweptBy(probe.MovedBy(kUp * reach), -kUp, 2 * reach);
    if (!top) return std::nullopt;
    const std::optional<Touch> bottom = solid.SweptBy(probe.MovedBy(kUp * -reach), kUp, 2 * reach);
    return Column{bottom.value_or(*top).Point.y, top->Point.y, top->Normal.y};
}

}  // namespace

TileBaker::TileBaker(const NavWalker& walker, const NavSolids& solids, std::span<NavLink* const> links)
    : _walker(walker),
      _radius(std::max(CellsIn(walker.Radius, kCell), 0)),
      _height(CellsIn(walker.Height, kCellHeight)),
      _climb(CellsIn(walker.StepHeight, kCellHeight)),
      _linkReaches(links.size(), kLinkReach),
      _linkFlags(links.size(), kPassable) {
    for (size_t i = 0; i < solids.Shapes.size(); ++i) {
        const Solid& solid = solids.Shapes[i];
        const Bounds bounds = solid.Bounds().Grown(Border());
        // Counted before they are made, since a solid near the float's limit reaches over more than memory holds.
        const double across = std::floor(bounds.Max().x / kTileSize) - std::floor(bounds.Min().x / kTileSize) + 1;
        const double along = std::floor(bounds.Max().z / kTileSize) - std::floor(bounds.Min().z / kTileSize) + 1;
        if (!std::isfinite(bounds.Extents.x) || !std::isfinite(bounds.Extents.z)) {
            throw ContentError(solids.Owners[i],
                               "this is too large: its scale, times those of the objects that hold it, is beyond "
                               "what a number can hold");
        }
        // Negated so that a NaN count is refused as well. This has to come before the loop, which
        // adds a map entry for each tile.
        if (!(across * along + static_cast<double>(_tiles.size()) <= kMostTiles)) {
            throw ContentError(solids.Owners[i],
                               Format("this reaches over {:.0f} by {:.0f} units, and the navigation "
                                      "mesh would need more than {} tiles of {} units",
                                      bounds.Extents.x * 2, bounds.Extents.z * 2, kMostTiles, kTileSize));
        }
        // Bounds that reach from -1 to 25 in x, border included, touch tiles -1, 0 and 1.
        for (int x = IndexOf(bounds.Min().x, kTileSize); x <= IndexOf(bounds.Max().x, kTileSize); ++x) {
            for (int z = IndexOf(bounds.Min().z, kTileSize); z <= IndexOf(bounds.Max().z, kTileSize); ++z) {
                _tiles[{x, z}].push_back(&solid);
            }
        }
    }
    // `Store` passes the whole list to every tile, and Detour keeps a link in the tile where it
    // starts. The arrays must stay in step, with two ends to a link.
    for (const NavLink* link : links) {
        _linkIds.push_back(static_cast<unsigned>(_linkIds.size()));
        _linkEnds.insert(_linkEnds.end(), {link->From(), link->To()});
        _linkAreas.push_back(static_cast<unsigned char>(link->Area()));
        _linkDirections.push_back(link->IsTwoWay() ? DT_OFFMESH_CON_BIDIR : 0);
    }
}

float TileBaker::Border() const {
    return static_cast<float>(_radius + kBorderCells) * kCell;
}

void TileBaker::AddTile(Tile tile, const Solids& solids, dtNavMesh& mesh) const {
    // Needs at least one solid; the lists in `Tiles` are made by adding one.
    Bounds content = solids.front()->Bounds();
    for (const Solid* solid : solids) content = content.Joined(solid->Bounds());
    const Vector3 corner = Vector3(tile.first, 0, tile.second) * kTileSize;
    // A whole unit is 20 height levels, so rounding down to one keeps the levels of neighbouring
    // tiles aligned. The extra unit leaves room below: a solid that starts at 0.3 gets a floor at
    // -1 and begins at level 26.
    const Vector3 min = corner + Vector3(-Border(), std::floor(content.Min().y) - 1, -Border());
    const Vector3 max = corner + Vector3(kTileSize + Border(), content.Max().y + 1, kTileSize + Border());
    const int border = _radius + kBorderCells;
    // 96 cells for the tile and the border on both sides, so 106 with a border of 5.
    const int cells = CellsIn(kTileSize, kCell) + 2 * border;

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!rcCreateHeightfield(&context, *field, cells, cells, &min.x, &max.x, kCell, kCellHeight)) return;

    for (const Solid* solid : solids) Fill(*field, *solid);
    // The headroom filter comes second, since the first one can turn spans walkable, and those
    // need headroom too.
    rcFilterLowHangingWalkableObstacles(&context, _climb, *field);
    rcFilterWalkableLowHeightSpans(&context, _height, *field);
    // Each step reads what earlier ones wrote, and `&&` stops at the first failure. Erosion also
    // eats `_radius` cells inwards from the field's outer edge, which is why the border is wider
    // than that.
    const bool isBaked = rcBuildCompactHeightfield(&context, _height, _climb, *field, *floors) &&
                         rcErodeWalkableArea(&context, _radius, *floors) &&
                         rcBuildRegionsMonotone(&context, *floors, border, kSmallestIsland, kSmallestRegion) &&
                         rcBuildContours(&context, *floors, kOutlineError, 0, *outlines) &&
                         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                         rcBuildPolyMeshDetail(&context, *polygons, *floors, kHeightSpacing, kHeightError, *heights);
    if (isBaked && polygons->npolys > 0) Store(tile, *polygons, *heights, mesh);
}

/// Solids are filled rather than drawn as triangles, which would leave walkable rooms inside the larger ones.
void TileBaker::Fill(rcHeightfield& field, const Solid& solid) const {
    const Bounds bounds = solid.Bounds();
    // Turning about the vertical leaves this at 1, and upside down counts as upright. The
    // threshold allows a lean of about 0.08 degrees.
    const bool isUpright = std::abs((solid.Rotation * kUp).y) > 0.999999f;
    const bool isPrism = isUpright && (solid.Is == Solid::Kind::Box || solid.Is == Solid::Kind::Cylinder);
    const float flatness = std::cos(_walker.SlopeLimit * kDegreesToRadians);
    const Vector3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const Vector3 min = bounds.Min() - origin;
    const Vector3 max = bounds.Max() - origin;
    // Starts at 1 so that `top - 1` below is 0 at the least, and stops at the highest level a
    // Recast span can hold.
    const auto level = [&](float y) { return std::clamp(CellsIn(y - origin.y, kCellHeight), 1, RC_SPAN_MAX_HEIGHT); };

    rcContext context(false);
    for (int z = std::max(IndexOf(min.z, kCell), 0); z <= std::min(IndexOf(max.z, kCell), field.height - 1); ++z) {
        for (int x = std::max(IndexOf(min.x, kCell), 0); x <= std::min(IndexOf(max.x, kCell), field.width - 1); ++x) {
            const Vector3 middle = origin + (Vector3(x, 0, z) + 0.5f) * kCell;
            const std::optional<Column> column = ColumnThrough(solid, bounds, isPrism, middle.x, middle.z);
            if (!column) continue;
            const int top = level(column->Top);
            // The span is at least one level thick, however flat the solid. Where spans overlap
            // and their tops are within `_climb` levels, Recast keeps the walkable area of the
            // two.
            rcAddSpan(&context, field, x, z, std::min(level(column->Bottom), top - 1), top,
                      column->Flatness >= flatness ? RC_WALKABLE_AREA : RC_NULL_AREA, _climb);
        }
    }
}

void TileBaker::Store(Tile tile, rcPolyMesh& polygons, const rcPolyMeshDetail& heights, dtNavMesh& mesh) const {
    std::fill_n(polygons.flags, polygons.npolys, kPassable);
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .offMeshConVerts = _linkEnds.empty() ? nullptr : &_linkEnds[0].x,
        .offMeshConRad = _linkReaches.data(),
        .offMeshConFlags = _linkFlags.data(),
        .offMeshConAreas = _linkAreas.data(),
        .offMeshConDir = _linkDirections.data(),
        .offMeshConUserID = _linkIds.data(),
        .offMeshConCount = static_cast<int>(_linkIds.size()),
        .tileX = tile.first,
        .tileY = tile.second,
        .walkableHeight = _walker.Height,
        .walkableRadius = _walker.Radius,
        .walkableClimb = std::max(_walker.StepHeight, kLinkRise),
        .cs = kCell,
        .ch = kCellHeight,
    };
    // The contour step has already taken the border off these bounds, so they enclose the tile
    // proper.
    std::ranges::copy(polygons.bmin, params.bmin);
    std::ranges::copy(polygons.bmax, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return;
    // With `DT_TILE_FREE_DATA` the mesh owns the buffer once it has accepted it. After a refusal
    // it is still ours to free.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

}  // namespace hop
