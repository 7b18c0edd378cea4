#pragma once

#include <optional>
#include <string>

#include "app/GameRun.h"

namespace hop {

struct CommandLine {
    enum class Program { Game, Playtest };

    CommandLine(Program program, int count, char** words);

    /// Set when there is nothing left to do: help was shown, or the words were wrong.
    std::optional<int> ExitStatus;
    /// The data folder is empty unless one was given.
    RunOptions Run;

    // Only `playtest` takes these.
    std::string Script;
    int FramesPerSecond = 60;
    bool IsCheck = false;
};

}  // namespace hop
