/*
 * Holds the settings of a source and leaves the playing to the Mixer, which reads them from the
 * source on each update, so a change is heard while it plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace hop {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip);
    schema.Field("volume", &AudioSource::_volume);
    schema.Field("pitch", &AudioSource::_pitch);
    schema.Field("loop", &AudioSource::_isLooping);
    schema.Field("mute", &AudioSource::_isMuted);
    schema.Field("playOnEnable", &AudioSource::_playsOnEnable);
    schema.Field("placed", &AudioSource::_isPlaced);
    schema.Field("minDistance", &AudioSource::_minDistance);
    schema.Field("maxDistance", &AudioSource::_maxDistance);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
    schema.Check([](const AudioSource& source, const Value& value) {
        // The mixer's clock runs at the pitch, so at 0 or less it would never reach the clip's
        // end.
        if (source._pitch <= 0) value.Fail("the pitch must be above 0");
        if (source._volume != Clamp01(source._volume)) value.Fail("the volume lies between 0 and 1");
        if (source._maxDistance <= source._minDistance) value.Fail("maxDistance must lie beyond minDistance");
    });
}

void AudioSource::Play() {
    // The mixer uses the clip without a null test, so a source without one must not get there.
    if (_clip && IsEnabled() && Object().IsActive()) PerRun<Mixer>().Play(*this);
}

void AudioSource::Stop() {
    PerRun<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return PerRun<Mixer>().IsPlaying(*this);
}

void AudioSource::SetClip(const Asset<AudioClip>& clip) {
    // Must come before the change, or the running voice would go on with the new clip at the old
    // one's position. Setting the same clip again leaves it playing.
    if (clip.Get() != _clip.Get()) Stop();
    _clip = clip;
}

void AudioSource::OnEnable() {
    if (_playsOnEnable) Play();
}

void AudioListener::OnEnable() {
    PerRun<Mixer>().SetListener(*this);
}

}  // namespace hop
