#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace hop {

/// A way over the navigation mesh. Keep one and have it filled again, and it stops allocating.
struct NavPath {
    enum class Outcome {
        Complete,
        Partial,  ///< It ends as near to the target as one can get.
        Invalid,  ///< The start or the target is nowhere near the mesh.
    };

    Outcome Status = Outcome::Invalid;
    std::vector<Vector3> Corners;  ///< From the start to the end; both ends of a link are among them.
};

/// Questions about the scene's navigation mesh. A scene without a `NavSurface` has an empty one.
namespace Navigation {

/// The nearest point of the mesh, if there is one within the radius.
std::optional<Vector3> NearestPoint(Vector3 point, float radius);

/// Tells whether there is a path, even a partial one.
bool CalculatePath(Vector3 from, Vector3 to, NavPath& path);

/// Walking straight from one point to the other runs into an edge of the mesh.
bool IsBlocked(Vector3 from, Vector3 to);

}  // namespace Navigation
}  // namespace hop
