#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/Playtest.h"

namespace hop {

/// The value at a path into the state ("player.position.y"), or of an object ("@Bridge.active"). Null if there is none.
State ReadState(const Playtest& test, std::string_view path, const Line& line);

/// Comparisons joined by "and", as `saved.KEY_COIN >= 20 and texts has "Lv. 1"`.
class Condition {
public:
    /// Values that the script has noted under a name.
    using Notes = std::map<std::string, State>;

    /// Takes its words from the line.
    Condition(const Playtest& test, Line& line, const Notes& notes);

    bool Holds() const { return Complaint().empty(); }
    /// Why it does not hold. Empty when it does.
    std::string Complaint() const;

private:
    struct Comparison {
        std::string Path;
        std::string Operator;
        State Wanted;
        float Tolerance = 0;
    };

    bool Compare(const Comparison& comparison, const State& found) const;

    const Playtest& _test;
    const Line& _line;
    std::vector<Comparison> _comparisons;
};

}  // namespace hop
