#pragma once

#include <vector>

#include "engine/content/Value.h"

namespace hop {

/// Colours spread evenly from 0 to 1. Content writes one colour or a list of them.
struct Gradient {
    /// White when it has no colours.
    Color At(float t) const;

    std::vector<Color> Colors;
};

void ReadValue(const Value& value, Gradient& out);

}  // namespace hop
