#pragma once

#include <optional>
#include <string_view>

namespace hop {

/// A colour as it is seen (sRGB), each channel 0..1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

}  // namespace hop
