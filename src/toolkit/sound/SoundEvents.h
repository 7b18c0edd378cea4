#pragma once

#include "engine/base/Event.h"
#include "toolkit/sound/SoundName.h"

namespace hop {

/// Asks for a sound. One that is still sounding starts again.
struct EventPlaySound : Event<EventPlaySound> {
    hop::SoundName SoundName = hop::SoundName::None;
    bool IsLoop = false;

    static void Trigger(hop::SoundName soundName, bool isLoop) { Raise({.SoundName = soundName, .IsLoop = isLoop}); }
};

/// Stops a sound that `EventPlaySound` started.
struct EventStopSound : Event<EventStopSound> {
    hop::SoundName SoundName = hop::SoundName::None;

    static void Trigger(hop::SoundName soundName) { Raise({.SoundName = soundName}); }
};

}  // namespace hop
