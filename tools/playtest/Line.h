#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/Node.h"
#include "engine/math/Math.h"

namespace hop {

/// One line of a script, read word by word. Every reader fails the script when its word is missing or wrong.
class Line {
public:
    Line(std::string_view text, SourceLine where)
        : _rest(text.substr(0, text.find_last_not_of(" \t\r") + 1)), _where(where) {}

    bool IsAtEnd();
    /// The next word, without taking it. Empty at the end.
    std::string_view Peek();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);

    /// A word, or a text in double quotes.
    std::string Word();
    float Number();
    int Integer();
    Vector3 Point();
    /// All that is left.
    std::string Rest();
    /// A file, named from the script's own folder.
    std::filesystem::path File();

    SourceLine Where() const { return _where; }
    [[noreturn]] void Fail(std::string_view what) const { throw ContentError(_where, what); }

    /// The indented lines below this one.
    std::string Block;

private:
    std::string_view _rest;
    SourceLine _where;
};

}  // namespace hop
