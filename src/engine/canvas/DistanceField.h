#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace hop {

/// How far each texel lies from the edge of a shape. 128 is the edge, more is inside, and 0 is `kSpread` texels
/// outside.
struct DistanceField {
    static constexpr int kSpread = 14;
    /// So many pixels of the shape, each way, make a texel. It is odd, so that a texel's middle is a pixel's.
    static constexpr int kFineness = 3;

    /// From how much of each pixel the shape covers, in rows `pitch` apart. It adds `kSpread` texels all round.
    DistanceField(std::span<const uint8_t> coverage, glm::ivec2 pixels, int pitch);

    glm::ivec2 Size;
    std::vector<uint8_t> Texels;
};

}  // namespace hop
