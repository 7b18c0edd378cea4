/*
 * Registers the named sections of game state and the commands that read them: `dump` prints them,
 * `note` stores a value, and `expect` and `until` test conditions. Sections are kept as functions
 * and run when read, so a read gives the state of that moment. Several of the lambdas hold `test`
 * by reference, so it must outlive them.
 */
#include <iostream>

#include "engine/store/Store.h"
#include "engine/world/Scene.h"
#include "engine/world/Time.h"
#include "playtest/Commands.h"
#include "playtest/Condition.h"

namespace hop {
namespace {

constexpr float kDefaultPatience = 30;  ///< Seconds that `until` waits.

State Saved() {
    State saved = State::object();
    // The keys come sorted and once each, so they go straight to the end: a lookup for each would cost the square.
    State::object_t& byKey = saved.get_ref<State::object_t&>();
    byKey.reserve(Store::All().size());
    for (const auto& [key, entry] : Store::All()) {
        // A whole float keeps its point, which tells it from an integer.
        const float* number = std::get_if<float>(&entry);
        // Built straight from a float, JSON would widen 0.1f to 0.10000000149. NaN and the
        // infinities skip the shortening and go in through the visit, like the other types.
        byKey.emplace_back(key, number && std::isfinite(*number)
                                    ? State(Shortest(*number).get<double>())
                                    : std::visit([](const auto& value) { return State(value); }, entry));
    }
    return saved;
}

// A type without components gets no key at all, rather than a count of 0.
State Counts() {
    std::map<std::string_view, int> counts;
    for (const Component* component : Scene::FindAll<Component>()) ++counts[component->Type().Name];
    State state = State::object();
    for (const auto& [name, count] : counts) state[std::string(name)] = count;
    return state;
}

/// Warnings and errors, which are few; `logged` finds any line.
State Complaints(const Playtest& test, Log::Level level) {
    State lines = State::array();
    for (const Playtest::LogLine& line : test.Logged) {
        if (line.Level == level) lines.push_back(line.Text);
    }
    return lines;
}

// Matches a part of a line, case included: `door` is met by "indoors". Any line in `Logged` will
// do, also one from before this command.
void ExpectLogged(const Playtest& test, Line& line) {
    const std::string text = line.Word();
    const auto holds = [&](const Playtest::LogLine& logged) { return logged.Text.find(text) != std::string::npos; };
    if (std::ranges::none_of(test.Logged, holds)) line.Fail(Format("\"{}\" has not been logged", text));
}

}  // namespace

void AddStateCommands(Playtest& test) {
    // These go in front of the sections already there and the ones below go behind; a bare `dump`
    // reads them in that order.
    test.Sections.insert(test.Sections.begin(), {{"scene", [] { return State(Scene::Name()); }},
                                                 {"time", [] { return Shortest(Time::Now()); }},
                                                 {"timeScale", [] { return Shortest(Time::Scale()); }}});
    test.Sections.emplace_back("saved", Saved);
    test.Sections.emplace_back("counts", Counts);
    test.Sections.emplace_back("warnings", [&] { return Complaints(test, Log::Level::Warning); });
    test.Sections.emplace_back("errors", [&] { return Complaints(test, Log::Level::Error); });

    test.Commands["dump"] = [&](Line& line) {
        State state = State::object();
        while (!line.IsAtEnd()) {
            const std::string path = line.Word();
            state[path] = ReadState(test, path, line);
        }
        // Still empty means that no path was given, so every section is read.
        if (state.empty()) {
            for (const auto& [name, read] : test.Sections) state[name] = read();
        }
        std::cout << Print(state) << std::endl;
    };

    // Shared by the three commands below, which keep the table alive after this function returns.
    const auto notes = std::make_shared<Condition::Notes>();
    test.Commands["note"] = [&test, notes](Line& line) {
        // Taken in its own statement because an assignment evaluates its right side first: inside
        // the brackets, this call would get the word after the path.
        const std::string name = line.Word();
        (*notes)[name] = ReadState(test, line.Word(), line);
    };
    test.Commands["expect"] = [&test, notes](Line& line) {
        if (line.Take("logged")) return ExpectLogged(test, line);
        const Condition condition(test, line, *notes);
        if (!condition.Holds()) line.Fail(condition.Complaint());
    };
    test.Commands["until"] = [&test, notes](Line& line) {
        const Condition condition(test, line, *notes);
        // Read after the condition has taken its words, so the limit ends the line: `within 5`
        // waits up to 5 seconds, and without it the limit is 30.
        const float limit = line.Take("within") ? line.Number() : kDefaultPatience;
        if (!test.WaitUntil([&] { return condition.Holds(); }, limit)) {
            line.Fail(Format("after {} s: {}", limit, condition.Complaint()));
        }
    };
}

}  // namespace hop
