#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace hop {

/// An agent's place on the mesh and the polygons between there and its destination.
class Corridor {
public:
    /// What lies ahead, up to the next link.
    struct Leg {
        Vector3 Corner;        ///< The next one.
        dtPolyRef Beyond = 0;  ///< The polygon that the way enters there, if it goes on.
        float Length = 0;
        Vector3 End;
        dtPolyRef Link = 0;  ///< The one that starts at the end, if any.
    };

    Corridor() { _polygons.init(NavMesh::kLongestPath + 1); }

    /// All but `Place` need this.
    bool IsPlaced() const { return _surface != nullptr; }
    bool Place(Vector3 position);
    void Leave() { _surface = nullptr; }

    Vector3 Position() const;
    Vector3 Target() const;
    /// Slides along the mesh's edges.
    void MoveTowards(Vector3 position);
    bool Plan(Vector3 target, NavPath& path);
    void DropPlan();
    Leg Ahead();
    /// Steps onto the leg's corner, and leaves behind the polygons that lead up to it.
    void TurnCorner(const Leg& leg);
    /// Takes its own position to the far end.
    std::optional<NavCrossing> Enter(dtPolyRef link);

private:
    NavMesh& Mesh() const { return _surface->Mesh(); }
    dtPolyRef LinkUnderfoot() const;

    Ref<const NavSurface> _surface;
    dtPathCorridor _polygons;
};

}  // namespace hop
