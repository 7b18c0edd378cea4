/*
 * Draws a rectangle as a panel, an icon or a picture, depending on the sprite. Draw works out the
 * colour and how much is filled, then hands over to DrawPanel or DrawIcon, or adds the picture
 * itself. Each lays its parts from back to front, so the order of the mesh calls is the order of
 * the layers.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/CanvasMesh.h"

namespace hop {
namespace {

constexpr Color kShadowColor{0.08f, 0.05f, 0.2f, 0.35f};
constexpr Color kClear{0, 0, 0, 0};
constexpr float kLipDepth = 0.45f;
constexpr float kGlossInset = 4;

/// Darker and richer, as a painter shades: yellow turns amber and not olive.
Color Deepened(Color color, float depth) {
    // Squaring lowers weak channels the most, which keeps the hue strong: (1, 0.8, 0.2) has (0.52,
    // 0.27, 0.02) as its deepest.
    const Color deepest{color.R * color.R * 0.52f, color.G * color.G * 0.42f, color.B * color.B * 0.52f, color.A};
    return Lerp(color, deepest, depth);
}

/// The radius that the corners really get.
float Rounding(const Rect& area, float radius) {
    return std::min({radius, area.Size().x / 2, area.Size().y / 2});
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Field("sprite", &Image::_sprite);
    schema.Field("fill", &Image::_fill);
    schema.Field("fillAmount", &Image::_fillAmount);
    schema.Field("radius", &Image::_radius);
    schema.Field("border", &Image::_border);
    schema.Field("borderColor", &Image::_borderColor);
    schema.Field("gradient", &Image::_gradient);
    schema.Field("lip", &Image::_lip);
    schema.Field("gloss", &Image::_gloss);
    schema.Field("shadow", &Image::_shadow);
    schema.Field("blur", &Image::_blur);
    schema.Field("hollow", &Image::_isHollow);
}

void Image::Draw(CanvasMesh& mesh, const Placement& placement) const {
    const Rect area = placement.Area();
    // The graphic's own alpha goes to Begin instead, so here only the sprite's tint can make the
    // colour see-through.
    const hop::Color color = Color().WithAlpha(1) * (_sprite ? _sprite->Tint() : hop::Color());
    mesh.Begin(placement, Alpha());
    if (_fill == Fill::Radial) mesh.Sweep(_fillAmount);

    // A panel shrinks, so that a bar keeps its round end; a picture is cut off.
    if (!_sprite || (_sprite->IsFlat() && _sprite->Icon().Glyph == 0)) return DrawPanel(mesh, FilledPart(area), color);
    // The crop leaves the icon or picture at its full size. A radial fill gets the whole area back
    // from FilledPart, and is cut by Sweep alone.
    if (_fillAmount < 1) mesh.Crop(FilledPart(area));
    if (_sprite->IsFlat()) return DrawIcon(mesh, area, color);

    // The smaller ratio keeps the picture whole and in proportion: 200 by 100 in a square of 100
    // becomes 100 by 50. The floor of 1 prevents a division by zero.
    const Vector2 fit = placement.Size / glm::max(_sprite->Size(), 1.f);
    mesh.AddPicture(*_sprite, Rect::Around({}, _sprite->Size() * std::min(fit.x, fit.y)), color);
}

Rect Image::FilledPart(const Rect& area) const {
    const float share = Clamp01(_fillAmount);
    switch (_fill) {
        case Fill::Right: return {area.Min, area.At({share, 1})};
        case Fill::Left: return {area.At({1 - share, 0}), area.Max};
        case Fill::Up: return {area.Min, area.At({1, share})};
        case Fill::Down: return {area.At({0, 1 - share}), area.Max};
        case Fill::Radial: break;
    }
    return area;
}

void Image::DrawPanel(CanvasMesh& mesh, const Rect& area, hop::Color color) const {
    if (_shadow > 0) {
        mesh.AddPanel(area.Moved({0, -_shadow}), {kShadowColor, kShadowColor, {}, _radius, 0, _shadow * 1.5f});
    }
    // Only the border is coloured, and lip and gloss do not apply.
    if (_isHollow) return mesh.AddPanel(area, {kClear, kClear, color, _radius, _border, _blur});

    const hop::Color top = Lerp(color, hop::Color().WithAlpha(color.A), _gradient * 0.6f);
    const hop::Color bottom = Deepened(color, _gradient * 0.3f);
    const hop::Color edge = _borderColor.value_or(Deepened(color, 1));
    const float innerRadius = std::max(0.f, _radius - _border);
    Rect face = area.Grown(-_border);
    if (_lip > 0) {
        const hop::Color side = Deepened(color, kLipDepth);
        const float wholeRounding = Rounding(face, innerRadius);
        // Raising the bottom may lower the rounding, and the sides then come in by as much. A
        // circle of 100 with border 4 and lip 8 has a face 92 wide and 84 high; its rounding falls
        // from 46 to 42, so 4 off each side makes it 84 by 84.
        face.Min.y += _lip;
        // On a circle the face is a smaller circle, or its shoulders would cover the border.
        const Vector2 narrowing(wholeRounding - Rounding(face, innerRadius), 0);
        face = {face.Min + narrowing, face.Max - narrowing};
        // An opaque face hides this part of the side panel. Through a see-through one the side
        // would show, so nothing counts as covered.
        const Rect covered = color.A < 1 ? Rect() : CanvasMesh::Inside(face, Rounding(face, innerRadius));
        mesh.AddPanel(area, {side, side, edge, _radius, _border, 0, covered});
        mesh.AddPanel(face, {top, bottom, {}, innerRadius});
    } else {
        mesh.AddPanel(area, {top, bottom, edge, _radius, _border, _blur});
    }

    if (_gloss <= 0) return;
    // The shine keeps clear of the round corners.
    const Vector2 inset(kGlossInset + Rounding(face, innerRadius) * 0.3f, kGlossInset * 0.75f);
    // Covers the upper part of the face: at 100 high, from 52 up to 97.
    const Rect shine{face.At({0, 0.52f}) + Vector2(inset.x, 0), face.Max - inset};
    mesh.AddPanel(shine, {{1, 1, 1, _gloss}, {1, 1, 1, _gloss * 0.15f}, {}, innerRadius});
}

void Image::DrawIcon(CanvasMesh& mesh, const Rect& area, hop::Color color) const {
    const float size = std::min(area.Size().x, area.Size().y);
    const GlyphId glyph = _sprite->Icon().Glyph;
    // The thickened glyph goes first, so that the plain one on top leaves just its rim to be seen
    // as a border.
    if (_border > 0) mesh.AddGlyph(glyph, {}, size, Ratio(_border, size), _borderColor.value_or(Deepened(color, 1)));
    mesh.AddGlyph(glyph, {}, size, 0, color);
}

}  // namespace hop
