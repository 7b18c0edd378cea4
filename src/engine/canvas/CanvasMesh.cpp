/*
 * Turns panels, glyphs and pictures into triangles, gathered into batches of one shading and
 * sprite. Each shape becomes quads in the current placement's space, which are moved to outer
 * space, cut to the clip and the sweep, and added as fans of triangles. Vertices go in at once,
 * but a glyph's indices wait until something is laid over them or `Finish` is called. Call `Begin`
 * before adding, `Crop` and `Sweep` after it, and `Finish` before the batches are read.
 */
#include "engine/canvas/CanvasMesh.h"

#include "engine/base/PerRun.h"

namespace hop {
namespace {

constexpr float kEdgeRoom = 2;           ///< Units round a panel for its smooth edge.
// At 45 degrees an arc lies 1 - 0.707 = 0.293 radii in from both sides; this is just over.
constexpr float kCornerDepth = 0.3f;     ///< How far a round corner cuts in, in radii.
constexpr float kLargeArea = 200 * 200;  ///< From this size on, a flat inside is worth a batch of its own.

Gpu::Rgba Premultiplied(Color color, float fade) {
    // Blending adds the colour as it is, so alpha goes in here: white at 0.5 becomes 0.5 in all
    // four.
    const float alpha = Clamp01(color.A * fade);
    return Color{color.R * alpha, color.G * alpha, color.B * alpha, alpha};
}

}  // namespace

/// A quad, and what is left of it after straight cuts.
struct CanvasMesh::Polygon {
    /// Keeps the side that `normal` points to, of the line through `point`.
    Polygon Cut(Vector2 point, Vector2 normal) const {
        Polygon kept;
        // Each pass may add two corners, hence the room asked for. A cut adds at most one corner
        // to a convex shape, so four clip cuts and two sweep cuts leave at most 10 of the 12.
        for (size_t i = 0; i < Count && kept.Count + 2 <= Corners.size(); ++i) {
            const Vector2 from = Corners[i];
            const Vector2 to = Corners[(i + 1) % Count];
            const float fromSide = Dot(from - point, normal);
            const float toSide = Dot(to - point, normal);
            if (fromSide >= 0) kept.Corners[kept.Count++] = from;
            // A corner on the line is kept and makes no second one. Sides of 3 and -1 cross at 3 /
            // 4 of the way.
            if (fromSide * toSide < 0) kept.Corners[kept.Count++] = Lerp(from, to, fromSide / (fromSide - toSide));
        }
        return kept;
    }

    std::array<Vector2, 12> Corners;
    size_t Count = 0;
};

Rect CanvasMesh::Inside(const Rect& area, float radius) {
    return area.Grown(-(radius * kCornerDepth + kEdgeRoom));
}

// No glyphs may be waiting: their indices would point at vertices that are gone.
void CanvasMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _transform = {};
}

void CanvasMesh::Finish() {
    if (_waitingIndices.empty()) return;
    _indices.insert(_indices.end(), _waitingIndices.begin(), _waitingIndices.end());
    CloseBatch(Shading::Glyph, nullptr);
    _waitingIndices.clear();
    _waitingAreas.clear();
}

void CanvasMesh::Begin(const Placement& placement, float alpha) {
    _placement = placement;
    _placement.Alpha *= alpha;
    _sweep = 1;
}

void CanvasMesh::AddPanel(const Rect& area, const Panel& panel) {
    if (area.IsEmpty()) return;
    const Vector2 half = area.Size() / 2.f;
    const float radius = std::min({panel.Radius, half.x, half.y});
    Paint paint{.Area = area,
                .Points = {-half, half},
                .Top = panel.Top,
                .Bottom = panel.Bottom,
                .Edge = panel.Edge,
                // Without a border, the edge's colour must not bleed into the smooth rim.
                .Shape = {half - radius, radius, panel.Border > 0 ? panel.Border : -Placement::kBoundless},
                .Blur = panel.Blur};

    const Rect outer = area.Grown(kEdgeRoom + panel.Blur / 2);
    // While the placement fades, what lies on the gap is faded too, and would let it show.
    if (_placement.Alpha >= 1 && !panel.Covered.IsEmpty()) return AddFrame(outer, panel.Covered, paint);
    const Rect inner = Inside(area, radius).Grown(-(panel.Border + panel.Blur / 2));
    if (inner.IsEmpty() || inner.Size().x * inner.Size().y < kLargeArea) return AddQuad(outer, paint);

    AddFrame(outer, inner, paint);
    paint.Kind = Shading::Flat;
    // `Area` is still the whole panel, so the gradient runs on from the frame without a seam.
    if (panel.Top.A > 0 || panel.Bottom.A > 0) AddQuad(inner, paint);
}

void CanvasMesh::AddGlyph(GlyphId glyph, Vector2 position, float size, float growth, Color color) {
    const Fonts::Shape& shape = PerRun<Fonts>().ShapeOf(glyph);
    if (shape.Box.IsEmpty()) return;

    constexpr float kTexelRoom = 3;
    const float grownTexels = std::min(growth * Fonts::kTexelsPerEm, Fonts::kSpread - kTexelRoom);
    const Rect box{position + shape.Box.Min * size, position + shape.Box.Max * size};
    // The box has room for the whole spread, but only the growth and 3 texels of it are drawn.
    // `Area` stays the full box, which keeps the texels in place.
    const float unusedSpread = (Fonts::kSpread - kTexelRoom - grownTexels) / Fonts::kTexelsPerEm * size;
    AddQuad(box.Grown(-unusedSpread), {.Area = box,
                                       .Points = {shape.Texels.At({0, 1}), shape.Texels.At({1, 0})},
                                       .Top = color,
                                       .Bottom = color,
                                       .Shape = {0, 0, grownTexels, 0},
                                       .Kind = Shading::Glyph});
}

void CanvasMesh::AddPicture(Picture& picture, const Rect& area, Color tint) {
    AddQuad(area, {.Area = area,
                   .Points = {{0, 0}, {1, 1}},
                   .Top = tint,
                   .Bottom = tint,
                   .Kind = Shading::Picture,
                   .Sprite = &picture});
}

void CanvasMesh::AddQuad(const Rect& quad, const Paint& paint) {
    const Rect& clip = _placement.Clip;
    const Rect bounds = _placement.Bounds(quad);
    if (_placement.Alpha <= 0 || _sweep <= 0 || bounds.Within(clip).IsEmpty()) return;

    if (paint.Kind == Shading::Glyph) {
        _waitingAreas.push_back(bounds);
    } else if (std::ranges::any_of(_waitingAreas, [&](const Rect& glyph) { return !glyph.Within(bounds).IsEmpty(); })) {
        // The glyphs must go in first to lie underneath. Without an overlap the order does not
        // show, and they wait on to share a batch.
        Finish();
    }

    Polygon polygon{{_placement.ToOuter(quad.Min), _placement.ToOuter({quad.Max.x, quad.Min.y}),
                     _placement.ToOuter(quad.Max), _placement.ToOuter({quad.Min.x, quad.Max.y})},
                    4};
    if (!clip.Contains(bounds.Min) || !clip.Contains(bounds.Max)) {
        polygon = polygon.Cut(clip.Min, {1, 0}).Cut(clip.Min, {0, 1}).Cut(clip.Max, {-1, 0}).Cut(clip.Max, {0, -1});
    }
    if (_sweep >= 1) return AddPolygon(polygon, paint);

    // `hand` is turned to where the sweep ends. At 0.25 its negated X axis points up, which leaves
    // the upper right quarter. More than half a turn is not convex, so it takes two pieces: at
    // 0.75, the right half and the lower left quarter.
    Placement hand = _placement;
    hand.Turn(-360 * _sweep);
    const Vector2 centre = _placement.Origin;
    const Polygon rightHalf = polygon.Cut(centre, _placement.AxisX);
    if (_sweep <= 0.5f) return AddPolygon(rightHalf.Cut(centre, -hand.AxisX), paint);
    AddPolygon(rightHalf, paint);
    AddPolygon(polygon.Cut(centre, -_placement.AxisX).Cut(centre, -hand.AxisX), paint);
}

void CanvasMesh::AddFrame(const Rect& outer, const Rect& inner, const Paint& paint) {
    // The four strips do not overlap, or translucent paint would show twice where they did.
    AddQuad({outer.Min, {outer.Max.x, inner.Min.y}}, paint);
    AddQuad({{outer.Min.x, inner.Max.y}, outer.Max}, paint);
    AddQuad({{outer.Min.x, inner.Min.y}, {inner.Min.x, inner.Max.y}}, paint);
    AddQuad({{inner.Max.x, inner.Min.y}, {outer.Max.x, inner.Max.y}}, paint);
}

void CanvasMesh::AddPolygon(const Polygon& polygon, const Paint& paint) {
    if (polygon.Count < 3) return;
    const auto first = static_cast<uint32_t>(_vertices.size());
    const Gpu::Rgba edge = Premultiplied(paint.Edge, _placement.Alpha);
    for (const Vector2& corner : std::span(polygon.Corners).first(polygon.Count)) {
        const Vector2 fraction = (_placement.ToLocal(corner) - paint.Area.Min) / paint.Area.Size();
        _vertices.push_back({_transform * Vector4(corner, 0, 1), paint.Points.At(fraction), paint.Shape, paint.Blur,
                             Premultiplied(Lerp(paint.Bottom, paint.Top, fraction.y), _placement.Alpha), edge});
    }
    std::vector<uint32_t>& indices = paint.Kind == Shading::Glyph ? _waitingIndices : _indices;
    // A fan, which needs a convex polygon: five corners give 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t i = 2; i < polygon.Count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    if (paint.Kind != Shading::Glyph) CloseBatch(paint.Kind, paint.Sprite);
}

void CanvasMesh::CloseBatch(Shading kind, Picture* sprite) {
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->Kind != kind || last->Sprite != sprite) {
        // Starts where the last batch ended: after 12 indices of another kind, 6 new ones make a
        // batch from 12 on.
        _batches.push_back({kind, sprite, last ? last->FirstIndex + last->IndexCount : 0, 0});
    }
    _batches.back().IndexCount = static_cast<uint32_t>(_indices.size()) - _batches.back().FirstIndex;
}

}  // namespace hop
