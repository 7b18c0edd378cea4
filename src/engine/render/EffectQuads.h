#pragma once

#include "engine/render/Batch.h"
#include "engine/render/View.h"

namespace hop {

class Sight;

/// Adds the blob shadows that the view sees. They lie on the ground, so they come before all else that is see-through.
void AddBlobShadows(Batch& batch, const View& view);

/// Adds the lines and the particles that the view sees, up to a depth.
/// Particles that stand between the eye and whom `sight` keeps in sight are see-through while they do.
void AddEffects(Batch& batch, const View& view, float depth, const Sight* sight = nullptr);

}  // namespace hop
