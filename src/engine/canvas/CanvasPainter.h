#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasMesh.h"

namespace hop {

/// Draws the canvases in the screen's two passes. It needs no window until the first of them. One per run.
class CanvasPainter : public Referable {
public:
    CanvasPainter();

private:
    struct Resources {
        Resources();

        std::array<Gpu::Program, 4> Programs;  ///< By shading.
        Gpu::Geometry Geometry;
        Gpu::Texture Atlas;
        int AtlasVersion = 0;
    };

    void DrawWorld(const View& view);
    void DrawOverlay();
    void Rehearse();
    /// Batches of pictures take their textures from `pictures` in turn, and are left out when there is none.
    void Submit(const CanvasMesh& mesh, const Matrix4& toClip, std::span<const Gpu::Texture* const> pictures);

    std::optional<Resources> _gpu;
    // Two meshes, because drawing a live picture for the overlay runs the world's pass.
    CanvasMesh _worldMesh;
    CanvasMesh _overlayMesh;
    std::vector<const Canvas*> _inView;
    CanvasClearance _clearance;
    std::vector<const Gpu::Texture*> _pictures;
};

}  // namespace hop
