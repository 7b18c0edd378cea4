#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace hop {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string_view CutAt(std::string_view& rest, char separator) {
    const std::string_view head = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), head.size() + 1));
    return head;
}

namespace {

/// Letters to put in, take out, change or swap for one word to become the other.
size_t Edits(std::string_view a, std::string_view b) {
    std::vector<size_t> before(b.size() + 1), row(b.size() + 1), twoBefore(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        twoBefore = std::exchange(before, row);
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t changed = before[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({before[j] + 1, row[j - 1] + 1, changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], twoBefore[j - 2] + 1);
        }
    }
    return row[b.size()];
}

}  // namespace

std::string NearestOf(std::string_view word, const std::vector<std::string_view>& known) {
    // A third of the word may be wrong, and at least one letter: more, and the guess is more often wrong than right.
    size_t best = std::max<size_t>(1, word.size() / 3) + 1;
    std::string_view nearest;
    for (const std::string_view candidate : known) {
        const size_t edits = Edits(word, candidate);
        if (edits < best && candidate != word) {
            best = edits;
            nearest = candidate;
        }
    }
    return nearest.empty() ? "" : Format(" (did you mean '{}'?)", nearest);
}

}  // namespace hop
