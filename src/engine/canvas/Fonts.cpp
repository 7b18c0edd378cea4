/*
 * Turns the glyphs of two FreeType faces into distance fields and packs them into one growing
 * atlas. ShapeOf drives this: on a glyph's first use it renders the glyph, builds the field, has
 * State pack it and keeps the resulting rectangles. A copy of the atlas is out of date once
 * AtlasVersion differs from the one it was made at.
 */
#include "engine/canvas/Fonts.h"

#include <map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/Value.h"
#include "engine/platform/Device.h"

namespace hop {
namespace {

/// Set in the ids of the icon font's glyphs.
constexpr GlyphId kIconBit = 1U << 31;
/// The icon font's designs stand this far above its baseline, in ems.
constexpr float kIconMiddle = 0.375f;
constexpr int kPixelsPerEm = Fonts::kTexelsPerEm * DistanceField::kFineness;

FT_Face OpenFace(FT_Library library, const char* fileName) {
    const std::filesystem::path path = Device::ExecutableFolder() / "fonts" / fileName;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) throw std::runtime_error("Cannot read " + path.string());
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    return face;
}

// Takes design units, so lengths must come from FT_LOAD_NO_SCALE: 700 units, at 1000 to the em,
// give 0.7.
float InEms(FT_Face face, FT_Pos length) {
    return static_cast<float>(length) / static_cast<float>(face->units_per_EM);
}

}  // namespace

struct Fonts::State {
    // Frees both faces too, as they belong to the library.
    ~State() { FT_Done_FreeType(Library); }

    /// Copies a field onto the last shelf of the atlas, or a new one. Empty when the atlas is full.
    Rect Pack(const DistanceField& field) {
        const glm::ivec2 size = field.Size;
        // A new shelf starts below all rows in use. If the tallest field of the first shelf has 90
        // rows, the atlas has 91, the last one blank, and the next shelf starts at row 91.
        if (Cursor.x + size.x > kAtlasSize) Cursor = {0, Atlas.size() / kAtlasSize};
        if (Cursor.y + size.y >= kAtlasSize) return {};

        // Must not shrink: a lower field may follow a taller one on the same shelf. New bytes are
        // 0, which reads as outside.
        Atlas.resize(std::max(Atlas.size(), static_cast<size_t>(Cursor.y + size.y + 1) * kAtlasSize));
        for (ptrdiff_t row = 0; row < size.y; ++row) {
            std::copy_n(field.Texels.begin() + row * size.x, size.x,
                        Atlas.begin() + (Cursor.y + row) * kAtlasSize + Cursor.x);
        }
        Rect texels{Cursor, Cursor + size};
        Cursor.x += size.x + 1;
        ++AtlasVersion;
        return texels;
    }

    FT_Library Library = nullptr;
    FT_Face Letters = nullptr;
    FT_Face Icons = nullptr;
    std::map<GlyphId, Shape> Shapes;
    std::vector<uint8_t> Atlas;
    glm::ivec2 Cursor;
    int AtlasVersion = 0;
};

// make_unique value-initialises State, so Cursor starts at zero though it has no initialiser.
Fonts::Fonts() : _state(std::make_unique<State>()) {
    if (FT_Init_FreeType(&_state->Library) != 0) throw std::runtime_error("Cannot start FreeType");
    _state->Letters = OpenFace(_state->Library, "LeagueSpartan-ExtraBold.otf");
    _state->Icons = OpenFace(_state->Library, "materialdesignicons-webfont.ttf");

    FT_Load_Char(_state->Letters, 'H', FT_LOAD_NO_SCALE);
    _capHeight = InEms(_state->Letters, _state->Letters->glyph->metrics.height);
}

Fonts::~Fonts() = default;

GlyphId Fonts::Letter(char32_t character) const {
    return FT_Get_Char_Index(_state->Letters, character);
}

GlyphId Fonts::Icon(const char* name) const {
    const GlyphId index = FT_Get_Name_Index(_state->Icons, name);
    return index == 0 ? 0 : index | kIconBit;
}

float Fonts::Advance(GlyphId letter) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_state->Letters, letter, FT_LOAD_NO_SCALE, &advance);
    return InEms(_state->Letters, advance);
}

// The entry is stored before anything can fail, so a blank or unreadable glyph stays empty and is
// not rendered again. A map does not move its entries, so the reference stays good as others are
// added.
const Fonts::Shape& Fonts::ShapeOf(GlyphId glyph) {
    const auto [entry, isNew] = _state->Shapes.try_emplace(glyph);
    Shape& shape = entry->second;
    if (!isNew || glyph == 0) return shape;

    // A field made from the rendered bitmap copes with overlapping contours; one made from the outline does not.
    const bool isIcon = (glyph & kIconBit) != 0;
    FT_Face face = isIcon ? _state->Icons : _state->Letters;
    if (FT_Load_Glyph(face, glyph & ~kIconBit, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return shape;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.rows == 0) return shape;

    const std::span coverage(bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows);
    shape.Texels = _state->Pack(DistanceField(coverage, {bitmap.width, bitmap.rows}, bitmap.pitch));
    const Vector2 size = shape.Texels.Size() / float{kTexelsPerEm};
    // From the bitmap's top left, out by the spread, then down to the bottom left. A bitmap of 120
    // by 135 pixels, 12 right of the pen and standing on the baseline, makes 68 by 73 texels; its
    // corner is at 12/192 - 14/64 = -0.156 and 135/192 + 14/64 - 73/64 = -0.219.
    Vector2 corner = Vector2(face->glyph->bitmap_left, face->glyph->bitmap_top) / float{kPixelsPerEm} +
                     Vector2(-kSpread, kSpread) / float{kTexelsPerEm} - Vector2(0, size.y);
    if (isIcon) corner -= Vector2(0.5f, kIconMiddle);
    shape.Box = {corner, corner + size};
    return shape;
}

// The span holds only until ShapeOf adds a glyph, as growing may move the vector.
std::span<const uint8_t> Fonts::Atlas() const {
    return _state->Atlas;
}

int Fonts::AtlasVersion() const {
    return _state->AtlasVersion;
}

void ReadValue(const Value& value, IconName& out) {
    out = {};
    if (value.IsNull() || value.Text().empty()) return;
    out.Glyph = PerRun<Fonts>().Icon(value.Text().c_str());
    if (out.Glyph == 0) value.Fail(Format("there is no icon named '{}'", value.Text()));
}

}  // namespace hop
