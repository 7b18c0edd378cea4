#pragma once

#include "engine/math/Math.h"

namespace hop {

/// A second base for components that make their object a moving one. A pair of colliders makes contact only when at
/// least one of them is on such an object or below it.
class Carrier {
public:
    virtual ~Carrier() = default;

    /// The way it has come since the last physics step, along which triggers are touched too. A teleport is no way.
    virtual Vector3 Travel() const { return {}; }
};

}  // namespace hop
