#include "engine/canvas/TextLayout.h"

#include <bit>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"

namespace hop {
namespace {

constexpr float kLineHeight = 1.15f;
constexpr float kTracking = 0.02f;  ///< Room between letters for their outlines.
constexpr float kWideningStep = 1.06f;
constexpr float kLeeway = 1.001f;  ///< A box made to measure must not lose a line to rounding.
constexpr int kMaxWidenings = 24;

/// Cuts a colour tag off the front of the text, if one stands there, and sets `tint` as it says.
bool CutTag(std::string_view& text, std::optional<Color>& tint) {
    constexpr std::string_view kOpening = "<color=";
    if (!text.starts_with(kOpening) && !text.starts_with("</color>")) return false;
    if (text.find('>') == std::string_view::npos) return false;
    const std::string_view tag = CutAt(text, '>');
    tint = tag.starts_with(kOpening) ? Color::FromHex(tag.substr(kOpening.size())) : std::nullopt;
    return true;
}

/// Cuts one UTF-8 character off the front of a text that is not empty.
char32_t CutCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const int leadingOnes = std::countl_one(lead);
    const size_t length = std::min<size_t>(std::clamp(leadingOnes, 1, 4), text.size());
    char32_t character = lead & (0x7FU >> leadingOnes);
    for (const char next : text.substr(1, length - 1)) character = (character << 6) | (next & 0x3F);
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    for (std::optional<Color> tint; !text.empty();) {
        if (CutTag(text, tint)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

void TextLayout::Set(std::string_view text, Vector2 box, bool wraps, TextAlign align) {
    const bool wasStale = std::exchange(_isStale, false);
    const bool hasBoxChanged = std::exchange(_box, box) != box;
    if (wasStale) Read(text);
    if (!wasStale && !(wraps && hasBoxChanged)) return;

    if (!wraps || box.x <= 0) return BreakLines(Placement::kBoundless, align);

    // Longer lines in smaller letters, until the block is no taller than the box would be at that scale.
    float widening = kLeeway;
    for (int i = 0; i < kMaxWidenings; ++i, widening *= kWideningStep) {
        BreakLines(box.x * widening, align);
        if (box.y <= 0 || _size.y <= box.y * widening) return;
    }
}

float TextLayout::Fit() const {
    float fit = 1;
    for (const int axis : {0, 1}) {
        if (_box[axis] > 0 && _size[axis] > _box[axis]) fit = std::min(fit, _box[axis] / _size[axis]);
    }
    return fit;
}

void TextLayout::Read(std::string_view text) {
    const Fonts& fonts = PerRun<Fonts>();
    _letters.clear();
    _glyphs.clear();
    for (std::optional<Color> tint; !text.empty();) {
        if (CutTag(text, tint)) continue;
        const char32_t character = CutCharacter(text);
        const GlyphId glyph = character == '\n' ? 0 : fonts.Letter(character);
        _letters.push_back({character, fonts.Advance(glyph) + kTracking});
        _glyphs.push_back({glyph, {}, tint});
    }
}

/// The index of the space or line feed that ends the line, or of the text's end. A word is never broken.
size_t TextLayout::EndOfLine(size_t first, float maxWidth) const {
    std::optional<size_t> lastSpace;
    float width = 0;
    for (size_t i = first; i < _letters.size(); ++i) {
        if (_letters[i].Character == '\n') return i;
        if (_letters[i].Character == ' ') lastSpace = i;
        width += _letters[i].Advance;
        if (width > maxWidth && lastSpace) return *lastSpace;
    }
    return _letters.size();
}

void TextLayout::BreakLines(float maxWidth, TextAlign align) {
    const float share = static_cast<float>(align) / 2;
    float baseline = 0;
    _size = {};
    for (size_t first = 0; first < _letters.size(); baseline -= kLineHeight) {
        const size_t end = EndOfLine(first, maxWidth);
        float width = 0;
        for (size_t i = first; i < end; ++i) {
            _glyphs[i].Position = {width, baseline};
            width += _letters[i].Advance;
        }
        for (size_t i = first; i < end; ++i) _glyphs[i].Position.x -= width * share;
        _size = {std::max(_size.x, width), 1 - baseline};
        first = end + 1;
    }

    // Capitals sit in the middle of their line.
    const Vector2 shift(_size.x * (share - 0.5f), (_size.y - 1 - PerRun<Fonts>().CapHeight()) / 2);
    for (PlacedGlyph& glyph : _glyphs) glyph.Position += shift;
}

}  // namespace hop
