/*
 * Adds `shot`, which saves the screen to a file, and `bench`, which measures while another command
 * or a wait runs, then prints the report.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"
#include "playtest/Bench.h"
#include "playtest/Commands.h"

namespace hop {
namespace {

void Shot(Playtest& test, Line& line) {
    const std::filesystem::path file = line.Rest();
    if (file.empty()) line.Fail("'shot' needs a file name");
    std::error_code ignored;
    // Fails for a bare file name, which has no parent folder, so the error is ignored; a folder
    // that is really lacking shows when saving.
    std::filesystem::create_directories(file.parent_path(), ignored);

    test.Display();
    Screen::Draw(/*newPortraits=*/std::numeric_limits<int>::max());
    if (!Screen::Save(file)) line.Fail(Format("cannot write {}", file.string()));
}

void Measure(Playtest& test, Line& line) {
    if (test.FrameRunner) line.Fail("a bench is running already");
    const int every = line.Take("every") ? ToInt(line.Number()) : 1;
    if (every < 1) line.Fail("'every' needs a count of 1 or more");
    Bench bench(test, every);
    // Only peeks, so that `RunLine` still finds the command's name. Otherwise a number of seconds
    // follows: `bench every 5 3` waits for 3.
    if (test.Commands.contains(std::string(line.Peek()))) {
        test.RunLine(line);
    } else {
        test.Wait(line.Number());
    }
    test.LastBench = std::make_unique<State>(bench.Report());
    std::cout << Print(*test.LastBench) << std::endl;
}

}  // namespace

void AddViewCommands(Playtest& test) {
    test.Commands["shot"] = [&](Line& line) { Shot(test, line); };
    test.Commands["bench"] = [&](Line& line) { Measure(test, line); };
}

}  // namespace hop
