/*
 * Two components that play a sound on request, on enabling or on start. `PlaySound` passes its own
 * source to `SoundManager`, while `PlayEventSound` only raises events that carry the sound's id.
 */
#include "toolkit/sound/PlaySound.h"

#include "toolkit/sound/SoundManager.h"

namespace hop {

void PlaySound::Describe(Schema<PlaySound>& schema) {
    schema.Field("SoundName", &PlaySound::SoundName);
    schema.Field("Name", &PlaySound::Name);
    schema.Field("PlayAwake", &PlaySound::PlayAwake);
    schema.Field("PlayStart", &PlaySound::PlayStart);
    schema.Operation("Play", &PlaySound::Play);
    schema.Operation("Stop", &PlaySound::Stop);
    schema.Needs<hop::AudioSource>();
}

void PlaySound::Play() {
    // The id wins over `Name`, which is used only while the id is `None`.
    SoundManager::Instance().PlaySound(AudioSource, SoundName == hop::SoundName::None ? Name : EnumName(SoundName));
}

void PlaySound::Stop() {
    if (AudioSource) AudioSource->Stop();
}

void PlaySound::OnCreate() {
    // The member `AudioSource` hides the type of the same name inside the class, hence the
    // `hop::`.
    AudioSource = Get<hop::AudioSource>();
    if (AudioSource) AudioSource->SetPlaysOnEnable(PlayAwake);
}

void PlaySound::OnEnable() {
    if (PlayAwake) Play();
}

void PlaySound::OnStart() {
    if (PlayStart) Play();
}

void PlayEventSound::Describe(Schema<PlayEventSound>& schema) {
    schema.Field("SoundName", &PlayEventSound::SoundName);
    schema.Field("PlayAwake", &PlayEventSound::PlayAwake);
    schema.Field("PlayStart", &PlayEventSound::PlayStart);
    schema.Operation("Play", &PlayEventSound::Play);
    schema.Operation("Stop", &PlayEventSound::Stop);
}

void PlayEventSound::Play() {
    EventPlaySound::Trigger(SoundName, false);
}

// The event names only the sound, not the component that asked for it.
void PlayEventSound::Stop() {
    EventStopSound::Trigger(SoundName);
}

void PlayEventSound::OnEnable() {
    if (PlayAwake) Play();
}

void PlayEventSound::OnStart() {
    // With both flags set, `OnEnable` has already asked for the sound, and a second request would
    // start it again.
    if (PlayStart && !PlayAwake) Play();
}

}  // namespace hop
