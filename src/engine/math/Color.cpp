/*
 * Reads hex colours by packing them into one 32-bit number with red in the top byte, and blends
 * colours channel by channel.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/math/Math.h"

namespace hop {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so ending early means bad
    // text.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get a full alpha: "ff8000" becomes ff8000ff, read as 1, 0.502, 0, 1.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

}  // namespace hop
