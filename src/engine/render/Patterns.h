#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace hop {

/// One repeat of a pattern: how much ink lies where.
Gpu::Texture PaintPattern(Pattern pattern);

/// Checks and tiles are two sets of lines that cross, which a shader works out faster and sharper than it can look
/// them up. Gives their width, where in a repeat they begin, and what is taken off the ink where they cross.
std::optional<Vector3> GridOf(Pattern pattern);

/// All particle looks side by side, in their order, on a grid of this many columns and rows.
inline constexpr int kLookGrid = 4;
Gpu::Texture PaintParticleLooks();

/// The part of its square that the disc spans.
inline constexpr float kDiscRadius = 0.8f;

}  // namespace hop
