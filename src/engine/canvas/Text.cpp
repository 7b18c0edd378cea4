/*
 * Draws words and icons as glyphs with an optional outline and drop. Text measures and draws
 * through one kept layout, which works in ems, so lengths are divided by the font size on the way
 * in and multiplied on the way out. An icon skips the layout and draws a single glyph.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/CanvasMesh.h"

namespace hop {

void Lettering::Describe(Schema<Lettering>& schema) {
    schema.Extends<Graphic>();
    schema.Field("weight", &Lettering::_weight);
    schema.Field("outline", &Lettering::_outline);
    schema.Field("outlineColor", &Lettering::_outlineColor);
    schema.Field("drop", &Lettering::_drop);
}

void Lettering::DrawGlyphs(CanvasMesh& mesh, std::span<const PlacedGlyph> glyphs, Vector2 origin, float size) const {
    // Layer by layer, so that no outline covers the letter before it.
    const auto drawOutlines = [&](Vector2 offset) {
        for (const PlacedGlyph& glyph : glyphs) {
            mesh.AddGlyph(glyph.Glyph, origin + (glyph.Position + offset) * size, size, _weight + _outline,
                          _outlineColor);
        }
    };
    if (_drop > 0) drawOutlines({0, -_drop});
    if (_outline > 0) drawOutlines({});
    for (const PlacedGlyph& glyph : glyphs) {
        // Alpha is already given to the mesh in Begin, so the colour goes in opaque here and does
        // not fade twice.
        mesh.AddGlyph(glyph.Glyph, origin + glyph.Position * size, size, _weight,
                      glyph.Tint.value_or(Color().WithAlpha(1)));
    }
}

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Lettering>();
    schema.Field("text", &Text::_text);
    schema.Field("size", &Text::_size);
    schema.Field("align", &Text::_align);
    schema.Field("wrap", &Text::_wraps);
    schema.Field("padding", &Text::_padding);
    // The size divides the box in NaturalSize and Draw, so 0 must not get through.
    schema.Check([](const Text& text, const Value& value) {
        if (text._size <= 0) value.Fail("a text's size must be above 0");
    });
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _layout.Invalidate();
}

std::string Text::PlainString() const {
    return TextLayout::WithoutTags(_text);
}

Vector2 Text::NaturalSize(float width) const {
    // An open width of 0 comes out as 0 or less here, which the layout takes as boundless. The
    // height of 0 leaves that side open too.
    _layout.Set(_text, {(width - 2 * _padding.x) / _size, 0}, _wraps, _align);
    return _layout.Size() * _size + 2.f * _padding;
}

void Text::Draw(CanvasMesh& mesh, const Placement& placement) const {
    const Vector2 room = placement.Size - 2.f * _padding;
    // NaturalSize may have left another box in the shared layout, and Fit measures against the
    // latest one.
    _layout.Set(_text, room / _size, _wraps, _align);
    const float size = _size * _layout.Fit();
    const float slack = room.x - _layout.Size().x * size;

    mesh.Begin(placement, Alpha());
    // Glyphs lie round the middle of the block, so a slack of 40 shifts it by -20 for Left, 0 for
    // Center and 20 for Right.
    DrawGlyphs(mesh, _layout.Glyphs(), {slack * (static_cast<float>(_align) - 1) / 2, 0}, size);
}

void Icon::Describe(Schema<Icon>& schema) {
    schema.Extends<Lettering>();
    schema.Field("name", &Icon::_name);
}

void Icon::Draw(CanvasMesh& mesh, const Placement& placement) const {
    const PlacedGlyph glyph{_name.Glyph};
    mesh.Begin(placement, Alpha());
    DrawGlyphs(mesh, {&glyph, 1}, {}, std::min(placement.Size.x, placement.Size.y));
}

}  // namespace hop
