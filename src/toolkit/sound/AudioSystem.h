#pragma once

#include "engine/audio/AudioSource.h"

namespace hop {

/// Plays single clips, outside the sound table, on one source of the scene.
class AudioSystem : public SceneSingleton<AudioSystem> {
public:
    static void Describe(Schema<AudioSystem>& schema);

    /// A clip that is playing already goes on.
    void PlayClip(const Asset<AudioClip>& clip, bool isLooping);
    void StopPlayerClip();

    Ref<AudioSource> AudioSourcePlayer;
};

}  // namespace hop
