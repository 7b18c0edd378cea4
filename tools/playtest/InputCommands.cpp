#include <nlohmann/json.hpp>

#include "engine/canvas/Interface.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/Thumbs.h"

// Each of these runs the frame in which the game notices it.

namespace hop {
namespace {

void UseKey(Playtest& test, Line& line) {
    // A key's name may have several words, and may itself be "Down" or "Up".
    std::string name = line.Word();
    std::string action = line.Word();
    while (!line.IsAtEnd()) name += " " + std::exchange(action, line.Word());

    const std::optional<Key> key = ParseKey(name);
    if (!key) line.Fail(Format("there is no key named '{}'", name));
    if (action != "down" && action != "up" && action != "press") line.Fail("expected down, up or press");
    Input::SendKey(*key, action != "up");
    test.Frame();
    if (action != "press") return;
    Input::SendKey(*key, false);
    test.Frame();
}

PointerPhase ReadPhase(Line& line) {
    if (line.Take("down")) return PointerPhase::Began;
    if (line.Take("move")) return PointerPhase::Moved;
    if (line.Take("up")) return PointerPhase::Ended;
    line.Fail("expected down, move or up");
}

void UseFinger(Playtest& test, Line& line) {
    const int finger = line.Integer();
    if (finger < 0) line.Fail("fingers count from 0");
    const PointerPhase phase = ReadPhase(line);
    const float x = line.Number();
    Input::SendPointer({finger, {x, line.Number()}, phase});
    test.Frame();
}

/// Without the click's sound, which nearly every button has.
State Buttons() {
    std::vector<std::string> operations = Interface::TappableOperations();
    std::erase(operations, "PlayEventSound.Play");
    return operations;
}

void Tap(Playtest& test, Line& line) {
    const std::string operation = line.Word();
    const int index = line.IsAtEnd() ? 0 : line.Integer();
    const auto buttons = Interface::TappableButtons(operation);
    if (index < 0 || index >= std::ssize(buttons)) {
        line.Fail(Format("no button {} for {} can be tapped; there are {}", index, operation, Print(Buttons())));
    }
    Input::SendTap(buttons[index].Position);
    test.Frame();
}

/// Closes what opens by itself, until the board has been left alone for a while: popups follow each other with pauses.
void Dismiss(Playtest& test, Line& line) {
    constexpr float kQuietTime = 2.2f;
    constexpr float kGlance = 0.1f;
    constexpr int kMostGlances = 300;
    float quiet = 0;
    for (int glance = 0; quiet < kQuietTime; ++glance) {
        if (glance == kMostGlances) line.Fail(Format("the board did not come back; there are {}", Print(Buttons())));
        Thumbs::TapPopupCloses();
        test.Wait(kGlance);
        quiet = Thumbs::IsBoardInReach() ? quiet + kGlance : 0;
    }
}

}  // namespace

void AddInputCommands(Playtest& test) {
    test.Commands["key"] = [&](Line& line) { UseKey(test, line); };
    test.Commands["touch"] = [&](Line& line) { UseFinger(test, line); };
    test.Commands["tap"] = [&](Line& line) { Tap(test, line); };
    test.Commands["dismiss"] = [&](Line& line) { Dismiss(test, line); };
    test.Sections.emplace_back("buttons", Buttons);
    test.Sections.emplace_back("texts", [] { return State(Interface::VisibleTexts()); });
}

}  // namespace hop
