#pragma once

#include <optional>
#include <string_view>

#include "engine/content/Schema.h"

namespace hop {

enum class Pattern { None, Checks, Stripes, Bands, Dots, Zigzag, Bricks, Planks, Tiles, Noise, Water, Lava, Arrows };

/// The plane of a mesh in which a pattern lies. `Auto` takes its broadest; `Sides` runs round its upright faces.
enum class Mapping { Auto, Top, Front, Sides };

/// A pattern printed in ink over a material's colour.
struct Texture {
    static void Describe(Schema<Texture>& schema);

    hop::Pattern Pattern = Pattern::None;
    Color Ink{1, 1, 1, 0.2f};  ///< Its alpha is how strongly it covers.
    Color Paper;               ///< Tints what lies under the ink.
    float Size = 2;            ///< Of one repeat, in units.
    hop::Mapping Mapping = Mapping::Auto;
    Vector2 Scroll;  ///< Repeats a second.
};

/// How a surface looks. It is a plain value: each renderer has its own, to change as it likes.
struct Material {
    static void Describe(Schema<Material>& schema);

    /// The parameters by name: "_Fade", "_FoamSpread" and "_Glow". Any other reads as 0 and is not written.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Its one texture goes by the name "_BaseMap".
    void SetTexture(std::string_view name, const Texture& texture);
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);

    float Opacity() const { return Clamp01(Color.A * Fade); }
    bool IsSeeThrough() const {
        return Opacity() < 1 || IsAdditive || BaseMap.Paper.A < 1 || (Bottom && Bottom->A < 1);
    }

    hop::Color Color;                  ///< An alpha below 1 makes it see-through.
    std::optional<hop::Color> Bottom;  ///< The colour runs into this one towards the underside.
    Texture BaseMap;
    Vector2 TextureOffset;  ///< In repeats.
    float Glow = 0;         ///< At 1 it shows its full colour, whatever the light.
    float Haze = 1;         ///< How much of the fog it takes.
    float Fade = 1;         ///< 0 hidden, 1 shown.
    float FoamSpread = 1;   ///< Scales the strength of the ink.
    bool IsAdditive = false;
    /// On a line, the repeats along its whole length (x) and across it (y), in place of the texture's size.
    std::optional<Vector2> TextureScale;
};

}  // namespace hop
