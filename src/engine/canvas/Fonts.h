#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/canvas/DistanceField.h"
#include "engine/canvas/Placement.h"

namespace hop {

class Value;

/// A letter or an icon. 0 is nothing.
using GlyphId = uint32_t;

/// An icon of the icon font, which content gives by name.
struct IconName {
    GlyphId Glyph = 0;
};
void ReadValue(const Value& value, IconName& out);

/// The text font and the icon font, and one atlas of the distance fields of the glyphs drawn so far. Lengths are in
/// ems. One per run.
class Fonts {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kTexelsPerEm = 64;
    /// How far from its edge a glyph's field reaches, in texels. No outline can be thicker.
    static constexpr int kSpread = DistanceField::kSpread;

    struct Shape {
        Rect Box;  ///< From the pen on the baseline; an icon's from its middle. Includes the spread.
        Rect Texels;
    };

    Fonts();
    ~Fonts();

    GlyphId Letter(char32_t character) const;
    /// 0 for an unknown name.
    GlyphId Icon(const char* name) const;
    /// How far the pen moves on from a letter.
    float Advance(GlyphId letter) const;
    float CapHeight() const { return _capHeight; }

    /// Puts the glyph into the atlas when it is first asked for.
    const Shape& ShapeOf(GlyphId glyph);
    /// The rows of the atlas that are in use, top row first. 128 is a glyph's edge, and more is inside.
    std::span<const uint8_t> Atlas() const;
    /// Goes up whenever the atlas changes.
    int AtlasVersion() const;

private:
    struct State;

    std::unique_ptr<State> _state;
    float _capHeight = 0;
};

}  // namespace hop
