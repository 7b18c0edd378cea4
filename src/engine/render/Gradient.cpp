/*
 * Mixes the two neighbouring colours around a place on the gradient.
 */
#include "engine/render/Gradient.h"

namespace hop {

Color Gradient::At(float t) const {
    if (Colors.empty()) return {};
    const size_t last = Colors.size() - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto index = static_cast<size_t>(place);
    // Of three colours, 0.75 gives place 1.5, halfway between the last two; at 1 the min stops a
    // read past the end.
    return Lerp(Colors[index], Colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

void ReadValue(const Value& value, Gradient& out) {
    out.Colors = value.IsScalar() ? std::vector{value.As<Color>()} : value.As<std::vector<Color>>();
}

}  // namespace hop
