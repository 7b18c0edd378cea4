#pragma once

#include <optional>
#include <string_view>

namespace hop {

class Value;

/// A key by its place on the keyboard, whatever the layout prints on it. The values are USB usage codes; only those
/// that code asks for are named here, and content can name any.
enum class Key {
    None = 0,
    A = 4,
    D = 7,
    E = 8,
    F = 9,
    N = 17,
    P = 19,
    S = 22,
    W = 26,
    Digit1 = 30,
    Digit2 = 31,
    Digit3 = 32,
    Return = 40,
    Escape = 41,
    Tab = 43,
    Space = 44,
    Equals = 46,
    LeftBracket = 47,
    RightBracket = 48,
    F2 = 59,
    F12 = 69,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    LeftCtrl = 224,
    LeftShift = 225,
};

inline constexpr int kKeyCount = 512;

/// From SDL's name for it: "W", "Space", "Return", "Left Ctrl".
std::optional<Key> ParseKey(std::string_view name);
void ReadValue(const Value& value, Key& out);

}  // namespace hop
