#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/Score.h"

namespace hop {

/// A score, and the sound device's recording of it once there is one.
struct PreparedScore {
    Score Written;
    std::atomic<unsigned> Buffer = 0;
};

/// An effect or a piece of music. It is synthesised in the background, and only when there is a device to play it.
class AudioClip {
public:
    float Length() const { return _score->Written.Length; }
    const std::shared_ptr<PreparedScore>& Prepared() const { return _score; }

private:
    friend void ReadValue(const Value& value, AudioClip& out);

    std::shared_ptr<PreparedScore> _score = std::make_shared<PreparedScore>();
};

}  // namespace hop
