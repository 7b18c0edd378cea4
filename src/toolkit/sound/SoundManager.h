#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "toolkit/Singleton.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

/// One row of the sound table.
struct SoundType {
    static void Describe(Schema<SoundType>& schema);

    SoundName NameSound = SoundName::None;
    std::string Name;           ///< The row's key when it has no id.
    bool IsBackground = false;  ///< Played at the music volume.
    bool IsLoop = false;
    Asset<hop::AudioClip> AudioClip;
    bool IsRandom = false;  ///< Each play draws a clip from the list.
    std::vector<Asset<hop::AudioClip>> AudioClipList;
};

/// Plays the rows of the sound table, keeps the two saved volumes and swaps the music.
class SoundManager : public Singleton<SoundManager> {
public:
    static void Describe(Schema<SoundManager>& schema);

    /// The music volume as saved. Setting it keeps it within 0..1.
    float Volume() const;
    void SetVolume(float volume);
    /// The effects volume, the same way. What is sounding keeps its volume until its next play.
    float Sound() const;
    void SetSound(float sound);

    /// An id or key without a row plays nothing.
    void PlaySound(AudioSource* audioSource, SoundName soundName);
    void PlaySound(AudioSource* audioSource, std::string_view soundName);
    /// On the music source.
    void PlaySound(std::string_view soundName);
    void StopSound(SoundName soundName);
    /// Fades the music out, and the new one in.
    void ChangeBackgroundMusic(SoundName soundName);
    /// The music that plays, or that a fade under way will bring.
    SoundName BackgroundMusic() const { return _nextBackgroundName; }
    static void SetClipAudio(AudioSource& audioSource, const SoundType& soundType);

    std::vector<SoundType> ListSound;
    Ref<AudioSource> ASBackground;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPlaySound(const EventPlaySound& event);
    void OnStopSound(const EventStopSound& event);
    const SoundType* FindRow(std::string_view key) const;
    void StartMusic(SoundName soundName);
    Tween FadeMusic(float to);
    void SetFadeLevel(float level);

    std::map<std::string, SoundType, std::less<>> _dictSounds;
    std::map<SoundName, Ref<AudioSource>> _dictSource;
    SoundName _currentBackgroundName = SoundName::None;
    SoundName _nextBackgroundName = SoundName::None;  ///< Differs from the current one while that fades out.
    float _volume = 1;
    float _sound = 1;
    float _fadeLevel = 1;  ///< The share of its volume that the music has.
    Tween _fade;
};

}  // namespace hop
