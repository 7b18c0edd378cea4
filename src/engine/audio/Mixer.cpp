/*
 * Keeps one voice for each source that plays and moves its clock on by real time, so that a sound
 * ends on time even without a device. Each update drops the voices that are done or whose source
 * is no longer live, and starts, adjusts or releases the device's channels for the rest.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

constexpr size_t kUsualVoices = 64;

}  // namespace

void OpenSoundDevice() {
    if (!PerRun<Mixer>().Open(SoundDevice::Kind::Speakers)) Log::Info("No sound device: the game will be silent");
}

void ReadValue(const Value& value, AudioClip& out) {
    ReadValue(value, out._score->Written);
    // The score must be filled in first, because the device is handed this same shared object.
    PerRun<Mixer>().Prepare(out);
}

Mixer::Mixer() {
    _voices.reserve(kUsualVoices);
    Engine::At(Phase::Audio).Add(nullptr, [this] { Update(); });
    Engine::AppPaused().Add(nullptr, [this](bool isPaused) { SetPaused(isPaused || Time::IsHeld()); });
}

SoundDevice* Mixer::Open(SoundDevice::Kind kind) {
    if (!_device) _device = std::make_unique<SoundDevice>(kind);
    // A device that failed to open is dropped, so the tests of _device elsewhere need not ask
    // whether it is open.
    if (!_device->IsOpen()) _device.reset();
    return _device.get();
}

void Mixer::Prepare(const AudioClip& clip) {
    if (_device) _device->Prepare(clip.Prepared());
}

void Mixer::Play(const AudioSource& source) {
    // Keeps to one voice per source, and makes a second Play start over.
    Stop(source);
    _voices.push_back({&source});
}

void Mixer::Stop(const AudioSource& source) {
    const auto voice = std::ranges::find_if(_voices, [&](const Voice& other) { return other.Source == &source; });
    if (voice == _voices.end()) return;
    Silence(*voice);
    _voices.erase(voice);
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.Source == &source && !voice.IsOver; });
}

void Mixer::Update() {
    SetPaused(Engine::Current().IsAppPaused() || Time::IsHeld());
    if (_isPaused) return;
    std::erase_if(_voices, [this](Voice& voice) {
        if (Advance(voice)) return false;
        Silence(voice);
        return true;
    });
}

bool Mixer::Advance(Voice& voice) {
    const AudioSource* source = voice.Source;
    if (!source || !source->IsLive()) return false;
    if (_device) Route(voice);

    const float length = source->_clip->Length();
    voice.Time += Time::RealDelta() * source->_pitch;
    // Wrapping keeps the time below the length, so a loop is never over: 2.5 in a clip of length 2
    // becomes 0.5.
    if (source->_isLooping) voice.Time = std::fmod(voice.Time, length);
    voice.IsOver = voice.Time >= length;
    // Once the clock is past the end, IsPlaying says no, but the voice stays until its channel has
    // ended too, or the last of the sound could be cut off.
    return !voice.IsOver || (voice.Channel && !SoundDevice::HasEnded(*voice.Channel));
}

void Mixer::Route(Voice& voice) {
    const SoundDevice::Setting setting = SettingOf(*voice.Source);
    if (setting.Gain <= 0) {
        // Frees the channel while the clock runs on, so the sound later resumes at the place it
        // would have reached.
        Silence(voice);
    } else if (voice.Channel) {
        SoundDevice::Adjust(*voice.Channel, setting);
    } else {
        voice.Channel = _device->Start(voice.Source->_clip->Prepared(), static_cast<float>(voice.Time), setting);
    }
}

void Mixer::Silence(Voice& voice) {
    if (voice.Channel) _device->Release(*voice.Channel);
    voice.Channel.reset();
}

SoundDevice::Setting Mixer::SettingOf(const AudioSource& source) const {
    SoundDevice::Setting setting{source._isMuted ? 0 : source._volume, source._pitch, source._isLooping};
    if (!source._isPlaced) return setting;
    const Component* ears =
        _listener && _listener->IsLive() ? static_cast<const Component*>(_listener) : Camera::Main();
    if (!ears) return setting;

    const Vector3 offset = source.Object().Position() - ears->Object().Position();
    const float nearness = 1 - InverseLerp(source._minDistance, source._maxDistance, Length(offset));
    // At distance 20, halfway between 8 and 32, the nearness is 0.5 and the gain a quarter of the
    // volume.
    setting.Gain *= nearness * nearness;
    setting.Direction = Inverse(ears->Object().Rotation()) * Normalized(offset);
    return setting;
}

void Mixer::SetPaused(bool isPaused) {
    // Update calls this each time, so the device is told only when the state changes.
    if (std::exchange(_isPaused, isPaused) != isPaused && _device) _device->SetPaused(isPaused);
}

}  // namespace hop
