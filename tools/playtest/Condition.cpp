/*
 * Evaluates a script's comparisons against the game's state, held as JSON. The constructor takes
 * the words once and resolves noted values there; Complaint then reads the state anew on each
 * call, so one condition can be asked repeatedly as the game runs. ReadState picks a source by the
 * path's first part and follows the rest through Member. Wrong input fails the script through the
 * line, which must therefore outlive the condition.
 */
#include "playtest/Condition.h"

#include "engine/world/Scene.h"

namespace hop {
namespace {

State Describe(const SceneObject& object) {
    const auto list = [](Vector3 v) { return State{v.x, v.y, v.z}; };
    return {{"active", object.IsActive()},
            {"position", list(object.Position())},
            {"angles", list(object.EulerAngles())},
            {"scale", list(object.Scale())}};
}

// Objects are asked first, so "count" on an object is a key and not its size. In a list, "y" is
// element 1 and "2" is element 2; a word that is no number becomes -1, which as a size_t lies past
// the end and gives null.
State Member(const State& state, std::string_view name) {
    if (state.is_object()) return state.value(std::string(name), State());
    if (!state.is_array()) return {};
    if (name == "count") return state.size();
    const size_t axis = name.size() == 1 ? std::string_view("xyz").find(name) : std::string_view::npos;
    const size_t index = axis != std::string_view::npos ? axis : static_cast<size_t>(ParseInt(name).value_or(-1));
    return index < state.size() ? state[index] : State();
}

State ReadWanted(Line& line, const Condition::Notes& notes) {
    // Asked before Word() strips the quotes: a quoted 5 stays a text, while a bare 5 becomes a
    // number.
    const bool isQuoted = line.Peek().starts_with('"');
    std::string word = line.Word();
    if (isQuoted) return word;
    if (!word.starts_with('$')) {
        State parsed = State::parse(word, nullptr, /*allow_exceptions=*/false);
        return parsed.is_discarded() ? State(word) : parsed;
    }
    const auto noted = notes.find(word.substr(1));
    if (noted == notes.end()) line.Fail(Format("nothing was noted as '{}'", word));
    // The sign is a word of its own: with 20 noted as coins, "$coins - 5" wants 15.
    const int sign = line.Take("+") ? 1 : line.Take("-") ? -1 : 0;
    if (sign == 0) return noted->second;
    if (!noted->second.is_number()) line.Fail(Format("'{}' is not a number", word));
    return noted->second.get<double>() + sign * line.Number();
}

bool Contains(const State& found, const State& wanted) {
    if (found.is_array()) return std::find(found.begin(), found.end(), wanted) != found.end();
    return found.is_object() && wanted.is_string() && found.contains(wanted.get<std::string>());
}

}  // namespace

State ReadState(const Playtest& test, std::string_view path, const Line& line) {
    const std::string_view first = CutAt(path, '.');
    State state;
    if (first.starts_with('@')) {
        state = Describe(Playtest::FindObject(first.substr(1), line));
    } else if (first == "bench") {
        if (!test.LastBench) line.Fail("no bench has run");
        state = *test.LastBench;
    } else {
        const auto section =
            std::ranges::find_if(test.Sections, [&](const auto& entry) { return entry.first == first; });
        if (section == test.Sections.end()) line.Fail(Format("the state has no '{}'", first));
        state = section->second();
    }
    // The name of a known type is one key, dots included, and gives 0 instead of null when it has
    // no entry.
    if (first == "counts" && Engine::Types().Find(path)) return state.value(std::string(path), 0);
    while (!path.empty()) state = Member(state, CutAt(path, '.'));
    return state;
}

Condition::Condition(const Playtest& test, Line& line, const Notes& notes) : _test(test), _line(line) {
    do {
        // Braces evaluate from left to right, which keeps path, operator and value in the order of
        // the words.
        Comparison comparison{line.Word(), line.Word(), ReadWanted(line, notes)};
        if (comparison.Operator == "near") comparison.Tolerance = line.Number();
        _comparisons.push_back(std::move(comparison));
    } while (line.Take("and"));
}

std::string Condition::Complaint() const {
    for (const Comparison& comparison : _comparisons) {
        const State found = ReadState(_test, comparison.Path, _line);
        if (Compare(comparison, found)) continue;
        return Format("expected {} {} {}, but it is {}", comparison.Path, comparison.Operator, Print(comparison.Wanted),
                      Print(found));
    }
    return {};
}

bool Condition::Compare(const Comparison& comparison, const State& found) const {
    const auto& [path, op, wanted, tolerance] = comparison;
    if (op == "==") return found == wanted;
    if (op == "!=") return found != wanted;
    if (op == "has") return Contains(found, wanted);
    if (op == "lacks") return !Contains(found, wanted);

    if (!wanted.is_number()) _line.Fail(Format("'{}' is no comparison of such a value", op));
    // What is missing is neither more nor less than anything.
    const double excess = found.is_number() ? found.get<double>() - wanted.get<double>() : std::nan("");
    // Against NaN each of these is false, so a missing value fails "near" as well.
    if (op == "<") return excess < 0;
    if (op == "<=") return excess <= 0;
    if (op == ">") return excess > 0;
    if (op == ">=") return excess >= 0;
    if (op == "near") return std::abs(excess) <= tolerance;
    _line.Fail(Format("there is no comparison '{}'", op));
}

std::string Print(const State& state) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return state.dump(-1, ' ', false, State::error_handler_t::replace);
}

// Goes by way of text, so that 0.1f is kept as 0.1 and not with the extra digits of its double.
// JSON has no infinity or NaN, so those become null.
State Shortest(float number) {
    if (!std::isfinite(number)) return {};
    return State::parse(Format("{}", number));
}

}  // namespace hop
