#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/Widget.h"

namespace hop {

/// What letters and icons share: an outline, and a drop below it.
class Lettering : public Graphic {
public:
    static void Describe(Schema<Lettering>& schema);

protected:
    /// `size` is the height of the font's em, in units; the glyphs' positions are in ems from `origin`.
    void DrawGlyphs(CanvasMesh& mesh, std::span<const PlacedGlyph> glyphs, Vector2 origin, float size) const;

private:
    float _weight = 0;  ///< How much the strokes are thickened. In ems, like the outline and the drop.
    float _outline = 0;
    float _drop = 0;
    hop::Color _outlineColor{0, 0, 0, 1};
};

/// Words in a rectangle. They shrink until they fit. `<color=ffcc33>` and `</color>` colour a part of them.
class Text : public Lettering {
public:
    static void Describe(Schema<Text>& schema);

    const std::string& String() const { return _text; }
    void SetText(std::string_view text);
    /// As it is read: without tags.
    std::string PlainString() const;

    Vector2 NaturalSize(float width) const override;
    void Draw(CanvasMesh& mesh, const Placement& placement) const override;

private:
    std::string _text;
    float _size = 32;
    TextAlign _align = TextAlign::Center;
    bool _wraps = false;
    Vector2 _padding;
    mutable TextLayout _layout;
};

/// A symbol of the icon font, as large as its rectangle.
class Icon : public Lettering {
public:
    static void Describe(Schema<Icon>& schema);

    void Draw(CanvasMesh& mesh, const Placement& placement) const override;

private:
    IconName _name;
};

}  // namespace hop
