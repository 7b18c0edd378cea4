/*
 * Drives a game run from a script. RunScript splits the text into lines with their blocks, RunLine
 * looks each one up among the commands that the constructor registered, and commands let time pass
 * through Frame, Wait and WaitUntil. Includes come back into RunScript, which is why the scripts
 * under way are kept as a stack.
 */
#include "playtest/Playtest.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/world/Scene.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"
#include "playtest/Commands.h"

namespace hop {

Playtest::Playtest(const CommandLine& line) : _options(line.Run), _frameTime(1.f / line.FramesPerSecond) {
    // The temporary folder belongs to this object and not to the run, so stored data outlives a
    // Restart.
    if (_options.Engine.DataFolder.empty()) _options.Engine.DataFolder = _temporaryData.Path();
    // The sink is set before the first run starts, so that messages from its start are kept too.
    Log::SetSink([this](Log::Level level, std::string_view text) {
        std::cerr << Log::Label(level) << ": " << text << '\n';
        if (IsLogKept) Logged.push_back({level, std::string(text)});
    });

    AddRunCommands(*this);
    AddPlayerCommands(*this);
    AddMonkeyCommand(*this);
    AddClumsyCommand(*this);
    AddCoplanarCommand(*this);
    AddSurveyCommand(*this);
    AddBotCommands(*this);
    AddStateCommands(*this);
    AddViewCommands(*this);
    AddInputCommands(*this);

    Restart();
}

Playtest::~Playtest() {
    // The run goes first, while the sink still takes its last messages; the sink holds this object
    // and must not outlive it.
    _run.reset();
    Log::SetSink({});
}

void Playtest::RunScript(std::istream& script, const std::string& fileName) {
    // A failure ends the whole run, so the list need not be put right after one.
    Running.push_back(fileName);
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        Line line(text, {fileName, ++number});
        if (line.IsAtEnd() || line.Peek().starts_with('#')) continue;
        if (text.starts_with("scene") || text.starts_with("each-checkpoint")) {
            // Lines that begin with a space belong to the block. Peeking leaves the first other
            // line for the outer loop, and counting here keeps later line numbers right.
            for (std::string inner; script.peek() == ' ' && std::getline(script, inner); ++number)
                line.Block += inner + '\n';
        }
        RunLine(line);
    }
    // Reading normally stops at the end of the file; any other stop is a fault in reading.
    if (!script.eof()) throw ContentError({fileName, number + 1}, "the script cannot be read");
    Running.pop_back();
}

void Playtest::RunLine(Line& line) {
    CurrentLine = Format("{}:{}", line.Where().File, line.Where().Line);
    const std::string name = line.Word();
    const auto command = Commands.find(name);
    if (command == Commands.end()) line.Fail(Format("there is no command '{}'", name));
    try {
        command->second(line);
    } catch (const ContentError&) {
        // This error already names its place, perhaps in an included script, while other
        // exceptions are given this line's.
        throw;
    } catch (const std::exception& error) {
        line.Fail(error.what());
    }
    // Commands take their words off the line, so whatever is left was not understood.
    if (!line.IsAtEnd()) line.Fail(Format("'{}' does not take '{}'", name, line.Rest()));
}

void Playtest::Frame() {
    if (_run->IsAppPaused()) return;
    FrameRunner ? FrameRunner() : Simulate();
}

void Playtest::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float limit) {
    // At 30 frames a second, 0.12 s is 3.6 frames, rounded to 4. The condition is tested before
    // each frame and once after the last, so a limit of 0 still tests it once. Frames skipped
    // during a pause count too, so the loop ends.
    for (int frames = ToInt(std::round(limit / _frameTime)); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Playtest::Restart() {
    // The old run is destroyed before the new one is built, so the two never exist side by side.
    _run.reset();
    _run = std::make_unique<GameRun>(_options, _types);
}

Window& Playtest::Display() {
    if (!_window) _window = std::make_unique<Window>("playtest", Engine::ScreenSize(), Window::Kind::Offscreen);
    return *_window;
}

SceneObject& Playtest::FindObject(std::string_view nameOrPath, const Line& line) {
    if (nameOrPath == "next-checkpoint") {
        const GameManager* game = GameManager::Instance();
        if (!game) line.Fail("there is no level");
        const int next = game->_currentCheckPointIndex() + 1;
        // With five checkpoints and index 3 saved, the next is 4; with 4 saved there is none.
        if (next >= game->CountCheckPoint()) line.Fail("the saved checkpoint is the last");
        return game->ListCheckPoints()[next]->Object();
    }
    SceneObject* object = Scene::FindAnywhere(nameOrPath);
    if (!object) line.Fail(Format("there is no object '{}'", nameOrPath));
    return *object;
}

}  // namespace hop
