#pragma once

#include <string>
#include <vector>

#include "engine/audio/Tone.h"
#include "engine/content/Asset.h"

namespace hop {

using Instrument = std::vector<Tone>;

struct Note {
    float Start = 0;  ///< Seconds, as is `Held`.
    float Held = 0;
    float Frequency = 1;
    float Volume = 1;
};

/// An instrument, and all that it plays.
struct Track {
    Asset<Instrument> Plays;
    std::vector<Note> Notes;
    float Pan = 0;  ///< -1 is left, 1 right.
};

/// The recipe of an effect or a piece of music, with its patterns worked out into notes (docs/sound.md).
struct Score {
    std::vector<Track> Tracks;
    float Length = 0;  ///< Seconds. What rings on beyond the end of a loop sounds at its start.
    bool IsLoop = false;
    float Room = 0;   ///< The share of reverberation.
    float Level = 0;  ///< The loudness of its loudest moment, in dB below full scale.
};

/// The seconds that reverberation takes to die away.
inline constexpr float kRoomTail = 1.2f;

void ReadValue(const Value& value, Score& out);

}  // namespace hop
