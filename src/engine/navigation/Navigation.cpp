/*
 * Answers questions about the current scene's mesh for callers without an agent; where there is no
 * mesh, there is no point, no path, and the way counts as blocked.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"

namespace hop::Navigation {
namespace {

NavMesh* Mesh() {
    const NavSurface* surface = NavSurface::Current();
    return surface ? &surface->Mesh() : nullptr;
}

}  // namespace

std::optional<Vector3> NearestPoint(Vector3 point, float radius) {
    const std::optional<NavSpot> spot = Mesh() ? Mesh()->Locate(point, Vector3(radius)) : std::nullopt;
    // Locate searches a box, whose corners lie beyond the radius: with a radius of 1, a spot 1 off
    // along both x and z is 1.41 away and is refused.
    if (!spot || Distance(spot->Position, point) > radius) return std::nullopt;
    return spot->Position;
}

bool CalculatePath(Vector3 from, Vector3 to, NavPath& path) {
    // Plan leaves the path alone when it fails, so an earlier result has to be cleared here.
    path.Status = NavPath::Outcome::Invalid;
    path.Corners.clear();
    const std::optional<NavSpot> start = Mesh() ? Mesh()->Locate(from) : std::nullopt;
    return start && !Mesh()->Plan(*start, to, path).empty();
}

bool IsBlocked(Vector3 from, Vector3 to) {
    const std::optional<NavSpot> start = Mesh() ? Mesh()->Locate(from) : std::nullopt;
    return !start || Mesh()->IsBlocked(*start, to);
}

}  // namespace hop::Navigation
