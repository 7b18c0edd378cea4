#pragma once

#include "engine/world/Time.h"

namespace hop {

/// Takes this frame off a timer while it has time left. True from the frame after the one that used it up.
inline bool CountDown(float& secondsLeft) {
    if (secondsLeft <= 0) return true;
    secondsLeft -= Time::Delta();
    return false;
}

}  // namespace hop
