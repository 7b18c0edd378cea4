#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/Fonts.h"
#include "engine/render/Gpu.h"

namespace hop {

class Picture;

/// The triangles of one or more canvases, in batches. Glyphs wait until something else is laid over them, so
/// that many share a batch. It is cleared and refilled each frame, and keeps its memory.
class CanvasMesh {
public:
    struct Vertex {
        Vector3 Position;
        Vector2 Point;   ///< A panel's units from its middle, a glyph's texels, or a picture's coordinates.
        Vector4 Shape;   ///< Half the size between the corners' centres; how far the edge lies beyond; the border.
        float Blur;      ///< The width of a blurred edge.
        Gpu::Rgba Fill;  ///< Premultiplied, like the edge.
        Gpu::Rgba Edge;
    };

    /// `Flat` is for the inside of large panels, which would be slow to shade without a graphics card.
    enum class Shading { Panel, Glyph, Flat, Picture };

    struct Batch {
        Shading Kind;
        Picture* Sprite;
        uint32_t FirstIndex;
        uint32_t IndexCount;
    };

    struct Panel {
        Color Top;
        Color Bottom;
        Color Edge;
        float Radius = 0;
        float Border = 0;
        float Blur = 0;
        Rect Covered;  ///< A part that something opaque will lie on, so that it need not be drawn.
    };

    /// The part of a panel that is clear of its corners and its smooth edge.
    static Rect Inside(const Rect& area, float radius);

    void Clear();
    /// Applies to the outer space of all that follows.
    void SetTransform(const Matrix4& transform) { _transform = transform; }

    /// What follows is given in this placement's space, and faded by `alpha`.
    void Begin(const Placement& placement, float alpha);
    /// Until the next `Begin`, only what lies in this part of the placement's space shows.
    void Crop(const Rect& area) { _placement.Clip = _placement.Clip.Within(_placement.Bounds(area)); }
    /// Until the next `Begin`, only this share of a turn shows, clockwise from the top.
    void Sweep(float share) { _sweep = share; }

    void AddPanel(const Rect& area, const Panel& panel);
    /// `size` is an em in units; the glyph is thickened by `growth` ems.
    void AddGlyph(GlyphId glyph, Vector2 position, float size, float growth, Color color);
    void AddPicture(Picture& picture, const Rect& area, Color tint);

    /// Adds the glyphs that still wait. Call it at the end of each canvas.
    void Finish();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// How a quad's vertices follow from where they lie in `Area`.
    struct Paint {
        Rect Area;
        Rect Points;
        Color Top;
        Color Bottom;
        Color Edge;
        Vector4 Shape;
        float Blur = 0;
        Shading Kind = Shading::Panel;
        Picture* Sprite = nullptr;
    };
    struct Polygon;

    void AddQuad(const Rect& quad, const Paint& paint);
    void AddFrame(const Rect& outer, const Rect& inner, const Paint& paint);
    void AddPolygon(const Polygon& polygon, const Paint& paint);
    /// Puts the indices that are in no batch yet into one of this kind.
    void CloseBatch(Shading kind, Picture* sprite);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<uint32_t> _waitingIndices;
    std::vector<Rect> _waitingAreas;
    Matrix4 _transform;
    Placement _placement;
    float _sweep = 1;
};

}  // namespace hop
