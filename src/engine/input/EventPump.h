#pragma once

#include <optional>

namespace hop {

/// What the system had to say besides input.
struct SystemEvents {
    bool WantsQuit = false;
    std::optional<bool> IsMinimised;  ///< Set when the app went to the background or returned.
};

/// Empties the system's event queue, passing keys, mouse and fingers on to `Input`. Call it before each frame.
SystemEvents PumpEvents();

}  // namespace hop
