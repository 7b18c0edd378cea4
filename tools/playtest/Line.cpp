/*
 * Reads a script's line by moving the start of a string view along it, so the text behind the view
 * must outlive the line. Blanks are skipped before each word, and a Take that does not match
 * leaves the word for the next reader.
 */
#include "playtest/Line.h"

#include <utility>

#include "engine/base/Text.h"

namespace hop {

bool Line::IsAtEnd() {
    // On an empty rest the search gives npos, which min turns into 0.
    _rest.remove_prefix(std::min(_rest.size(), _rest.find_first_not_of(" \t")));
    return _rest.empty() || _rest.starts_with("# ");
}

std::string_view Line::Peek() {
    return IsAtEnd() ? std::string_view() : _rest.substr(0, _rest.find_first_of(" \t"));
}

bool Line::Take(std::string_view word) {
    if (Peek() != word) return false;
    _rest.remove_prefix(word.size());
    return true;
}

std::string Line::Word() {
    const std::string_view word = Peek();
    if (word.empty()) Fail("the line ends too soon");
    const bool isQuoted = word.starts_with('"');
    _rest.remove_prefix(isQuoted ? 1 : word.size());
    // A quoted text runs to the next quote, blanks included.
    return std::string(isQuoted ? CutAt(_rest, '"') : word);
}

float Line::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number) Fail(Format("expected a number, not '{}'", word));
    return *number;
}

int Line::Integer() {
    const std::string word = Word();
    const std::optional<int> number = ParseInt(word);
    if (!number) Fail(Format("expected a whole number, not '{}'", word));
    return *number;
}

Vector3 Line::Point() {
    // Braces fix the order of the calls: x, y, z.
    return Vector3{Number(), Number(), Number()};
}

std::string Line::Rest() {
    return IsAtEnd() ? "" : std::string(std::exchange(_rest, {}));
}

std::filesystem::path Line::File() {
    // An absolute path replaces the folder.
    return std::filesystem::path(_where.File).parent_path() / Word();
}

}  // namespace hop
