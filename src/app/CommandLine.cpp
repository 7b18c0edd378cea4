/*
 * Turns the program's words into run options with CLI11, adding some options for the playtest
 * program alone. Bad words and a request for help both arrive as a ParseError and end up in the
 * exit status, so a caller has to look at that before using the options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/platform/Device.h"

namespace hop {
namespace {

Vector2 ParseSize(std::string_view text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    // Has to come before the height, because cutting at the x leaves the rest in the text:
    // "1280x720" gives 1280, then 720. A part that is no number becomes 0 and fails the lower
    // limit.
    const int width = ParseInt(CutAt(text, 'x')).value_or(0);
    const int height = ParseInt(text).value_or(0);
    if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", Format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    return {width, height};
}

}  // namespace

CommandLine::CommandLine(Program program, int count, char** words) {
    EngineOptions& engine = Run.Engine;
    // Set before parsing, so it stands when no content folder is given.
    engine.ContentFolder = Device::ExecutableFolder() / "content";

    CLI::App app(program == Program::Game ? "Hopstacle" : "Plays Hopstacle from a script");
    app.add_option("--data", engine.DataFolder, "Folder of the saved game");
    app.add_option("--content", engine.ContentFolder, "Folder of the content")->check(CLI::ExistingDirectory);
    app.add_option("--remote-config", Run.RemoteConfigFile, "File that stands in for the remote configuration");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { engine.ScreenSize = ParseSize(text); }, "Screen size, as 1280x720");
    app.add_flag("--dev", engine.IsDeveloper, "Switch the developer controls on");
    if (program == Program::Playtest) {
        app.add_option("--seed", engine.Seed, "Seed of the random numbers");
        app.add_option("--fps", FramesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
        app.add_flag("--check", IsCheck, "Load all content and report every fault");
        app.add_option("script", Script, "The script, or - for standard input");
    }

    try {
        app.parse(count, words);
        // A check runs without a script, so the option itself cannot be marked as required. Thrown
        // inside the try, this is reported like any other parse error.
        if (program == Program::Playtest && Script.empty() && !IsCheck) throw CLI::RequiredError("A script");
    } catch (const CLI::ParseError& error) {
        ExitStatus = app.exit(error);
    }
}

}  // namespace hop
