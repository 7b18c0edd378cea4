/*
 * Puts a colour tag before a text and the closing tag after it, through the % operator. Each
 * colour is a shared constant that holds only its opening tag, while the closing one is common to
 * all.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Text.h"

namespace hop::RaskoEngine {

/// Wraps log text in a colour tag: `text % Colorize::Red`.
class Colorize {
public:
    static const Colorize Red, Yellow, Green, Blue, Cyan, Magenta, Orange, Olive, Purple, DarkRed, DarkGreen,
        DarkOrange, Gold, Gray;

    // % binds tighter than +, so in `a + b % Colorize::Red` only b is coloured.
    friend std::string operator%(std::string_view text, const Colorize& color) {
        return Format("{}{}{}", color._prefix, text, Suffix);
    }

private:
    static constexpr std::string_view Suffix = "</color>";

    explicit constexpr Colorize(std::string_view prefix) : _prefix(prefix) {}

    // A view and not a copy: the prefix must outlive the colour, as the string literals below do.
    std::string_view _prefix;
};

// The colours are defined outside the class because its type is still incomplete within its own
// body.
inline constexpr Colorize Colorize::Red{"<color=#FF0000>"};
inline constexpr Colorize Colorize::Yellow{"<color=#FFEB04>"};
inline constexpr Colorize Colorize::Green{"<color=#00FF00>"};
inline constexpr Colorize Colorize::Blue{"<color=#0000FF>"};
inline constexpr Colorize Colorize::Cyan{"<color=#00FFFF>"};
inline constexpr Colorize Colorize::Magenta{"<color=#FF00FF>"};
inline constexpr Colorize Colorize::Orange{"<color=#FFA500>"};
inline constexpr Colorize Colorize::Olive{"<color=#808000>"};
inline constexpr Colorize Colorize::Purple{"<color=#800080>"};
inline constexpr Colorize Colorize::DarkRed{"<color=#8B0000>"};
inline constexpr Colorize Colorize::DarkGreen{"<color=#006400>"};
inline constexpr Colorize Colorize::DarkOrange{"<color=#FF8C00>"};
inline constexpr Colorize Colorize::Gold{"<color=#FFD700>"};
inline constexpr Colorize Colorize::Gray{"<color=#808080>"};

}  // namespace hop::RaskoEngine
