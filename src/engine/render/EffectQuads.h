#pragma once

#include "engine/render/Batch.h"
#include "engine/render/View.h"

namespace hop {

/// Adds the blob shadows that the view sees. They lie on the ground, so they come before all else that is see-through.
void AddBlobShadows(Batch& batch, const View& view);

/// Adds the lines and the particles that the view sees, up to a depth.
void AddEffects(Batch& batch, const View& view, float depth);

}  // namespace hop
