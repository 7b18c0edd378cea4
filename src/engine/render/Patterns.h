#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace hop {

/// One repeat of a pattern: how much ink lies where.
Gpu::Texture PaintPattern(Pattern pattern);

/// A pattern that is no more than two sets of lines, which a shader works out faster and sharper than it can look it
/// up. Measures are in repeats.
struct Grid {
    Vector2 Width;
    float Start = 0;
    float Overlap = 1;  ///< What is taken off the ink where two lines cross.
    float Zigzag = 0;   ///< How far the second set swings.
};
std::optional<Grid> GridOf(Pattern pattern);

/// All particle looks side by side, in their order, on a grid of this many columns and rows.
inline constexpr int kLookGrid = 4;
Gpu::Texture PaintParticleLooks();

/// The part of its square that the disc spans.
inline constexpr float kDiscRadius = 0.8f;

}  // namespace hop
