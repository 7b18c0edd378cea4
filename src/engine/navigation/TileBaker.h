#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/navigation/NavSurface.h"
#include "engine/physics/Solid.h"

class dtNavMesh;
struct rcHeightfield;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace hop {

/// Turns solids into the square tiles of a navigation mesh. Only tiles that a solid reaches into cost anything.
class TileBaker {
public:
    /// A link reaches into the next tile and no further, so this is also the length that one can count on.
    static constexpr float kTileSize = 24;

    using Tile = std::pair<int, int>;
    using Solids = std::vector<const Solid*>;

    /// So many tiles hold a few large courses, and bake in a second or two.
    static constexpr int kMostTiles = 1024;

    /// Throws `ContentError` about the solid that would make more than `kMostTiles`.
    TileBaker(const NavWalker& walker, const NavSolids& solids, std::span<NavLink* const> links);

    const std::map<Tile, Solids>& Tiles() const { return _tiles; }
    void AddTile(Tile tile, const Solids& solids, dtNavMesh& mesh) const;

private:
    float Border() const;
    void Fill(rcHeightfield& field, const Solid& solid) const;
    void Store(Tile tile, rcPolyMesh& polygons, const rcPolyMeshDetail& heights, dtNavMesh& mesh) const;

    NavWalker _walker;
    // The walker, in cells.
    int _radius;
    int _height;
    int _climb;
    std::map<Tile, Solids> _tiles;

    // The links, as Detour takes them.
    std::vector<Vector3> _linkEnds;
    std::vector<unsigned char> _linkAreas;
    std::vector<unsigned char> _linkDirections;
    std::vector<unsigned> _linkIds;
    std::vector<float> _linkReaches;
    std::vector<unsigned short> _linkFlags;
};

}  // namespace hop
