#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/CommandLine.h"
#include "app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "playtest/Line.h"

namespace hop {

using State = nlohmann::ordered_json;

/// As one line of JSON.
std::string Print(const State& state);
/// The number as it reads, without the digits that widening it would add.
State Shortest(float number);

/// Runs the real game from a script, on a simulated clock.
class Playtest {
public:
    explicit Playtest(const CommandLine& line);
    ~Playtest();

    /// Throws `ContentError` at the first line that fails.
    void RunScript(std::istream& script, const std::string& fileName);
    void RunLine(Line& line);
    /// The "file:line" that was begun last.
    std::string CurrentLine;
    /// The scripts under way, outermost first: each has included the next.
    std::vector<std::string> Running;

    /// Each family of commands adds its own (`Commands.h`).
    std::map<std::string, std::function<void(Line&)>> Commands;
    /// The parts of the state that `dump` prints and conditions ask about, in order.
    std::vector<std::pair<std::string, std::function<State()>>> Sections;

    /// Runs one frame, unless the app is in the background.
    void Frame();
    /// What the last `bench` printed, which conditions read as `bench`.
    std::unique_ptr<State> LastBench;
    /// When set, it is called for each frame in place of `Simulate`.
    std::function<void()> FrameRunner;
    void Simulate() { _run->Frame(_frameTime); }
    void Wait(float seconds);
    /// Runs frames until the condition holds. False if it does not within the limit.
    bool WaitUntil(const std::function<bool()>& condition, float limit);
    float FrameTime() const { return _frameTime; }

    /// Quits in an orderly way and starts a new run, with no scene, on the same data folder.
    void Restart();
    RunOptions& Options() { return _options; }

    /// The offscreen window, opened when it is first asked for.
    Window& Display();

    /// The first object with this name, or at this path, switched on or not; or `next-checkpoint`, the one after the
    /// saved checkpoint.
    static SceneObject& FindObject(std::string_view nameOrPath, const Line& line);

    struct LogLine {
        Log::Level Level;
        std::string Text;
    };
    /// What the game has logged, unless `IsLogKept` was off at the time.
    std::vector<LogLine> Logged;
    bool IsLogKept = true;

private:
    RunOptions _options;
    float _frameTime;
    TypeRegistry _types = AllTypes();
    TemporaryFolder _temporaryData;
    std::unique_ptr<Window> _window;
    std::unique_ptr<GameRun> _run;
};

}  // namespace hop
