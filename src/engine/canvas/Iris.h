#pragma once

#include "engine/canvas/Widget.h"

namespace hop {

/// Covers the screen but for a round hole at its rectangle. The hole is shut when the rectangle's width is 0, and
/// clears the corners of the screen when that width is the screen's width in pixels.
class Iris : public Graphic {
public:
    void Draw(CanvasMesh& mesh, const Placement& placement) const override;
};

}  // namespace hop
