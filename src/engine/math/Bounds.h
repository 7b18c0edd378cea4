#pragma once

#include <glm/common.hpp>

#include "engine/math/Math.h"

namespace hop {

/// A box along the world's axes.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< Half its size.

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Bounds Grown(float margin) const { return {Center, Extents + margin}; }
    /// Everything it passes through on the way.
    Bounds Swept(Vector3 motion) const { return {Center + motion / 2.f, Extents + glm::abs(motion) / 2.f}; }
    Bounds Joined(const Bounds& other) const {
        return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool Overlaps(const Bounds& other) const {
        const Vector3 gap = glm::abs(other.Center - Center) - Extents - other.Extents;
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }
};

}  // namespace hop
