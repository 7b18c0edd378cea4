#pragma once

#include <functional>

#include "engine/canvas/Canvas.h"

// Layout is worked out from the objects whenever it is wanted and is never stored, so it is never stale, and a run
// that is not drawn pays nothing for it.

namespace hop {

enum class Pose { AtRest, Animated };

using PlacedVisitor = std::function<void(SceneObject&, const Placement&)>;

/// Visits the canvas's active objects in drawing order.
void WalkCanvas(const Canvas& canvas, Pose pose, const PlacedVisitor& visit);

/// Where one object rests. Outside any canvas, it is laid out as if on the bare screen.
Placement PlacementOf(const SceneObject& object);

}  // namespace hop
