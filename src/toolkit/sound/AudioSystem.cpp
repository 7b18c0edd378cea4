/*
 * Plays one clip at a time on a single source, so a new clip replaces the last.
 */
#include "toolkit/sound/AudioSystem.h"

namespace hop {

void AudioSystem::Describe(Schema<AudioSystem>& schema) {
    schema.Field("AudioSourcePlayer", &AudioSystem::AudioSourcePlayer).Required();
    schema.Operation("StopPlayerClip", &AudioSystem::StopPlayerClip);
}

void AudioSystem::PlayClip(const Asset<AudioClip>& clip, bool isLooping) {
    if (!clip || !AudioSourcePlayer) return;
    // Asking for the clip that is already playing does not restart it, and leaves its looping as
    // it was.
    if (AudioSourcePlayer->IsPlaying() && AudioSourcePlayer->Clip().Get() == clip.Get()) return;
    AudioSourcePlayer->SetClip(clip);
    AudioSourcePlayer->SetLooping(isLooping);
    AudioSourcePlayer->Play();
}

void AudioSystem::StopPlayerClip() {
    if (AudioSourcePlayer) AudioSourcePlayer->Stop();
}

}  // namespace hop
