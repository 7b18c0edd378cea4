#pragma once

#include <optional>

#include "engine/math/Bounds.h"

namespace hop {

class Hull;

/// Where a solid's surface is nearest to something.
struct Nearest {
    float Gap = 0;   ///< Negative when they overlap.
    Vector3 Normal;  ///< Out of the surface.
    Vector3 Point;   ///< On the surface.
};

/// Where something that travels in a straight line first touches a solid.
struct Touch {
    float Distance = 0;  ///< Travelled until then.
    Vector3 Normal;
    Vector3 Point;
};

/// A convex piece of space, placed in the world: the geometry of a collider or of a query.
struct Solid {
    enum class Kind { Round, Box, Cylinder, Hull };

    static Solid Sphere(Vector3 center, float radius) { return {Kind::Round, center, {}, {}, radius}; }

    bool IsRound() const { return Is == Kind::Round; }
    Solid MovedBy(Vector3 offset) const;
    hop::Bounds Bounds() const;
    /// Its width where it is thinnest.
    float Thickness() const;

    Nearest NearestTo(Vector3 point) const;
    /// Exact until the round one's axis enters this solid; from there on only the sign of the gap is.
    Nearest NearestTo(const Solid& round) const;
    /// Nothing if the round one misses, or already touches and is not heading further in.
    std::optional<Touch> SweptBy(const Solid& round, Vector3 direction, float distance) const;
    /// The two overlap, or are at most `margin` apart.
    bool Touches(const Solid& other, float margin = 0) const;

    Kind Is = Kind::Round;
    Vector3 Center;
    Quaternion Rotation;
    /// Half its size along its own axes. A round solid has only a y: it is all that lies within `Radius` of that axis.
    Vector3 Half;
    float Radius = 0;
    const hop::Hull* Hull = nullptr;
};

}  // namespace hop
