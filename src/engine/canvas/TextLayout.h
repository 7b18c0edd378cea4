#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Fonts.h"
#include "engine/math/Color.h"

namespace hop {

enum class TextAlign { Left, Center, Right };

struct PlacedGlyph {
    GlyphId Glyph = 0;
    Vector2 Position;
    std::optional<Color> Tint;  ///< From a colour tag.
};

/// Sets a text in lines. Lengths are in ems. It keeps its result, so asking the same again costs nothing.
class TextLayout {
public:
    static std::string WithoutTags(std::string_view text);

    /// With `wraps`, lines break between words, at the width that lets the text be largest in `box`. A box's side of
    /// 0 is open.
    void Set(std::string_view text, Vector2 box, bool wraps, TextAlign align);
    /// The text has changed.
    void Invalidate() { _isStale = true; }

    /// From the middle of the block.
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    Vector2 Size() const { return _size; }
    /// What the block must be scaled by to fit the box; at most 1.
    float Fit() const;

private:
    struct Letter {
        char32_t Character;
        float Advance;
    };

    void Read(std::string_view text);
    size_t EndOfLine(size_t first, float maxWidth) const;
    void BreakLines(float maxWidth, TextAlign align);

    std::vector<Letter> _letters;
    std::vector<PlacedGlyph> _glyphs;  ///< One for each letter.
    Vector2 _box;
    Vector2 _size;
    bool _isStale = true;
};

}  // namespace hop
