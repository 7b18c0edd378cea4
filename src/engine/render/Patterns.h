#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace hop {

/// One repeat of a pattern: how much ink lies where.
Gpu::Texture PaintPattern(Pattern pattern);

/// All particle looks side by side, in their order, on a grid of this many columns and rows.
inline constexpr int kLookGrid = 4;
Gpu::Texture PaintParticleLooks();

/// The part of its square that the disc spans.
inline constexpr float kDiscRadius = 0.8f;

}  // namespace hop
