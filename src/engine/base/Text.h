#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace hop {

/// Fills the `{}` of a pattern. Numbers print in the shortest form that reads back, whatever the locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

/// The number that the whole text spells, if it does. Infinities and "nan" are not numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Cuts the text up to the first separator, and the separator, off the front of `rest`, and returns that text.
std::string_view CutAt(std::string_view& rest, char separator);

/// " (did you mean 'height'?)" for the known word that is nearest to a misspelt one, or empty when none is near.
std::string NearestOf(std::string_view word, const std::vector<std::string_view>& known);

}  // namespace hop
