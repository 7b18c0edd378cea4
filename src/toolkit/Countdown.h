#pragma once

#include "engine/world/Time.h"

namespace hop {

/// Takes this frame off a timer while it has time left. True from the frame after the one that used it up.
inline bool CountDown(float& secondsLeft) {
    if (secondsLeft <= 0) return true;
    secondsLeft -= Time::Delta();
    return false;
}

/// The same for a timer that repeats: the frame that finds it run out winds it up again.
inline bool IsDue(float& secondsLeft, float interval) {
    if (!CountDown(secondsLeft)) return false;
    secondsLeft = interval;
    return true;
}

}  // namespace hop
