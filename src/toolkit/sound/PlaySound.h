#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "toolkit/sound/SoundName.h"

namespace hop {

/// Plays a row of the sound table on its own object's source.
class PlaySound : public Component {
public:
    static void Describe(Schema<PlaySound>& schema);

    void Play();
    void Stop();

    Ref<hop::AudioSource> AudioSource;
    hop::SoundName SoundName = hop::SoundName::None;
    std::string Name;  ///< The row's key, when there is no id.
    bool PlayAwake = false;
    bool PlayStart = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

/// Asks the sound manager for a sound, which is heard flat and outlives this object.
class PlayEventSound : public Component {
public:
    static void Describe(Schema<PlayEventSound>& schema);

    void Play();
    void Stop();

    hop::SoundName SoundName = hop::SoundName::None;
    bool PlayAwake = false;
    bool PlayStart = false;

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace hop
