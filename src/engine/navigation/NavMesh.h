#pragma once

#include <array>
#include <span>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Solid.h"

namespace hop {

/// A point of the mesh, and the polygon that it lies on.
struct NavSpot {
    dtPolyRef Polygon = 0;
    Vector3 Position;
};

/// A baked mesh and the means to search it. Only this folder's own sources use it.
class NavMesh {
public:
    static constexpr int kLongestPath = 512;  ///< In polygons.

    /// Throws `ContentError` for a link that does not attach, or for solids that reach over too many tiles.
    NavMesh(const NavWalker& walker, const NavSolids& solids, std::span<NavLink* const> links);

    /// The default reach finds the ground under someone in the middle of a jump.
    std::optional<NavSpot> Locate(Vector3 point, Vector3 reach = {2, 4, 2}) const;
    /// Fills the path and returns the polygons it crosses, good until the next call. Without a way it does neither.
    std::span<const dtPolyRef> Plan(const NavSpot& start, Vector3 target, NavPath& path);
    bool IsBlocked(const NavSpot& start, Vector3 target) const;
    /// Where one steps onto `link`, coming from the polygon before. Nothing if it is not a link.
    std::optional<Vector3> LinkStart(dtPolyRef before, dtPolyRef link) const;
    int AreaOf(dtPolyRef polygon) const;

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    void CheckLinks(std::span<NavLink* const> links) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::array<dtPolyRef, kLongestPath> _polygons{};
    std::array<Vector3, kLongestPath> _corners;
};

}  // namespace hop
