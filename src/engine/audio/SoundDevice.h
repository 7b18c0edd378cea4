#pragma once

namespace hop {

/// Makes the current run audible. Without a sound device it says so in the log, and the game stays silent.
void OpenSoundDevice();

}  // namespace hop
