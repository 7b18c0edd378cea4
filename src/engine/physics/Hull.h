#pragma once

#include <span>
#include <vector>

#include "engine/physics/Solid.h"

namespace hop {

/// The smallest convex body round some points.
class Hull {
public:
    struct Face {
        Vector3 Normal;
        std::vector<Vector3> Corners;  ///< In the order whose cross products point along the normal.
    };

    explicit Hull(std::span<const Vector3> points);

    /// The points did not all lie in one plane.
    bool HasVolume() const { return _faces.size() >= 4; }
    /// Padded to four floats, as Bullet reads them.
    const std::vector<Vector4>& Corners() const { return _corners; }

    Nearest NearestTo(Vector3 point) const;

private:
    std::vector<Face> _faces;
    std::vector<Vector4> _corners;
};

}  // namespace hop
