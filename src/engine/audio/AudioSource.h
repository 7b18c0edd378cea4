#pragma once

#include "engine/Core.h"

namespace hop {

class AudioClip;

/// Plays one clip at a time, flat or from its object's place. Without a sound device it is silent and otherwise the
/// same. It plays in real time, and stops when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// From the start, also when it is playing. Does nothing without a clip, or on an object that is switched off.
    void Play();
    void Stop();
    bool IsPlaying() const;

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const Asset<AudioClip>& clip);

    /// 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    void SetLooping(bool isLooping) { _isLooping = isLooping; }
    void SetMuted(bool isMuted) { _isMuted = isMuted; }
    /// Plays whenever it is enabled.
    void SetPlaysOnEnable(bool plays) { _playsOnEnable = plays; }

private:
    friend class Mixer;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Asset<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _isLooping = false;
    bool _isMuted = false;
    bool _playsOnEnable = false;
    bool _isPlaced = false;
    float _minDistance = 8;   ///< A placed source is at its full volume within this distance of the listener,
    float _maxDistance = 32;  ///< and silent beyond this one.
};

/// The ears: placed sources are heard from the one that was enabled last, or else from the main camera.
class AudioListener : public Component {
private:
    void OnEnable() override;
};

}  // namespace hop
