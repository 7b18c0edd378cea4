#pragma once

#include "engine/Core.h"
#include "toolkit/sound/SoundName.h"

namespace hop {

/// Plays its own music for as long as it is on, and then goes back to the music that it interrupted.
class MusicInterlude : public Component {
public:
    static void Describe(Schema<MusicInterlude>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    SoundName _soundName = SoundName::None;
    SoundName _interrupted = SoundName::None;
};

}  // namespace hop
