#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace hop {

/// Keeps track of what is playing, by the run's own clock, and lets the device play what can be heard of it.
/// One per run.
class Mixer {
public:
    Mixer();

    /// Null when the device cannot be opened.
    SoundDevice* Open(SoundDevice::Kind kind);
    /// Has a clip synthesised before it is needed, if there is a device.
    void Prepare(const AudioClip& clip);
    void SetListener(const AudioListener& listener) { _listener = &listener; }

    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

private:
    /// A source at play. It has a channel only while it can be heard.
    struct Voice {
        Ref<const AudioSource> Source;
        double Time = 0;
        bool IsOver = false;  ///< By the run's clock; the device may still have a moment to go.
        std::optional<SoundDevice::Channel> Channel;
    };

    void Update();
    /// False when the voice has ended.
    bool Advance(Voice& voice);
    void Route(Voice& voice);
    void Silence(Voice& voice);
    SoundDevice::Setting SettingOf(const AudioSource& source) const;
    void SetPaused(bool isPaused);

    std::unique_ptr<SoundDevice> _device;
    std::vector<Voice> _voices;
    Ref<const AudioListener> _listener;
    bool _isPaused = false;
};

}  // namespace hop
