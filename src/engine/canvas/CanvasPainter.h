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
        Gpu::Program Copy;                     ///< Lays the still overlay's pixels on the screen.
        Gpu::Geometry Geometry;
        Gpu::Texture Atlas;
        int AtlasVersion = 0;
    };

    /// A picture's pixels, and the frame in which they were drawn.
    using PictureState = std::pair<const Gpu::Texture*, int64_t>;

    /// The overlay seldom changes, and shading its panels and glyphs anew in every frame would cost a software driver
    /// about a tenth of it. Once it has stayed the same for a frame, it is drawn into a picture of the screen, and from
    /// then on only the parts of that picture that hold something are copied onto the screen.
    struct StillOverlay {
        /// Whether all that the overlay shows is what it was in the last frame; remembers it for the next.
        bool IsUnchanged(const CanvasMesh& mesh, std::span<const PictureState> pictures, int atlasVersion);
        /// The rectangles of pixels that hold what the mesh draws, from the triangles' bounds.
        void CoverWhatIsDrawn(const CanvasMesh& mesh, Vector2 screen);

        std::vector<CanvasMesh::Vertex> Vertices;
        std::vector<uint32_t> Indices;
        std::vector<CanvasMesh::Batch> Batches;
        std::vector<PictureState> Pictures;
        int AtlasVersion = -1;
        std::optional<Gpu::Texture> Image;
        std::optional<Gpu::Target> Target;
        bool IsDrawn = false;  ///< The image holds what the overlay now shows.
        std::vector<uint8_t> Cells;
        std::vector<CanvasMesh::Vertex> Cover;
        std::vector<uint32_t> CoverIndices;
    };

    void DrawWorld(const View& view);
    /// Also when it lies behind the viewer, and so covers nothing.
    bool IsUnderControls(const Rect& area) const;
    void DrawOverlay();
    void DrawStillOverlay(const Matrix4& toClip);
    void Rehearse();
    /// Batches of pictures take their textures from `pictures` in turn, and are left out when there is none.
    void Submit(const CanvasMesh& mesh, const Matrix4& toClip, std::span<const Gpu::Texture* const> pictures);

    std::optional<Resources> _gpu;
    // Two meshes, because drawing a live picture for the overlay runs the world's pass.
    CanvasMesh _worldMesh;
    CanvasMesh _overlayMesh;
    std::vector<const Canvas*> _inView;
    /// Where the overlay's buttons and stick were last drawn, in pixels: no label in the world is drawn under them.
    std::vector<Rect> _controls;
    CanvasClearance _clearance;
    std::vector<const Gpu::Texture*> _pictures;
    std::vector<PictureState> _pictureStates;
    StillOverlay _still;
};

}  // namespace hop
