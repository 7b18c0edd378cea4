#pragma once

#include <optional>

#include "engine/canvas/Widget.h"
#include "engine/content/Asset.h"
#include "engine/render/Picture.h"

namespace hop {

/// A rounded panel, or a picture when it has a sprite. Either can be filled in part, as a bar or a dial.
class Image : public Graphic {
public:
    /// The way in which the filled part grows. `Radial` goes clockwise from the top.
    enum class Fill { Right, Left, Up, Down, Radial };

    static void Describe(Schema<Image>& schema);

    const Asset<Picture>& Sprite() const { return _sprite; }
    void SetSprite(Asset<Picture> sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Draw(CanvasMesh& mesh, const Placement& placement) const override;

private:
    void DrawPanel(CanvasMesh& mesh, const Rect& area, hop::Color color) const;
    void DrawIcon(CanvasMesh& mesh, const Rect& area, hop::Color color) const;
    Rect FilledPart(const Rect& area) const;

    Asset<Picture> _sprite;
    Fill _fill = Fill::Right;
    float _fillAmount = 1;
    float _radius = 0;
    float _border = 0;
    std::optional<hop::Color> _borderColor;  ///< A deep shade of the colour unless it is given.
    float _gradient = 0;                     ///< How much lighter the top is than the bottom, 0..1.
    float _lip = 0;                          ///< Height of the darker edge at the bottom that makes it look thick.
    float _gloss = 0;                        ///< Strength of the shine across the upper half.
    float _shadow = 0;                       ///< How far below it a soft shadow falls.
    float _blur = 0;
    bool _isHollow = false;  ///< Only the border shows, in the colour itself.
};

}  // namespace hop
