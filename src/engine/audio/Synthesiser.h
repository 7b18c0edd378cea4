#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Score.h"

namespace hop {

/// Sound at `kSampleRate`. Two channels take turns, the left first.
struct Recording {
    int Channels = 1;
    std::vector<int16_t> Samples;
};

/// Plays a score, the same each time, at the loudness that it asks for or as near as it can get without clipping.
/// In stereo if a track is panned. Safe on any thread.
Recording Synthesise(const Score& score);

}  // namespace hop
