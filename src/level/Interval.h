#pragma once

#include "engine/world/Time.h"

namespace hop {

/// Counts a frame off a repeating timer. True on the frame that finds it run out, which also winds it up again.
inline bool IsDue(float& timeLeft, float interval) {
    const bool isDue = timeLeft <= 0;
    timeLeft = isDue ? interval : timeLeft - Time::Delta();
    return isDue;
}

}  // namespace hop
