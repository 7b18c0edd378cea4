/*
 * Plays sounds by looking a name up in a table of rows, which supplies the clip, the looping and
 * which of two saved volumes applies. Creation loads the volumes and indexes the rows before the
 * first music starts, since playing needs both. Effects asked for by event each get a source of
 * their own that later plays reuse, while music stays on one source. A change of music goes
 * through a fade level that multiplies the music volume, so the two can change independently.
 */
#include "toolkit/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/store/Store.h"

namespace hop {
namespace {

// Both keys name values already saved on the device: under a changed key the player's setting
// would read as the default of 1.
constexpr std::string_view kMusicVolumeKey = "Volume";
constexpr std::string_view kEffectsVolumeKey = "Sound";
constexpr float kMusicFade = 1;

float SavedVolume(std::string_view key) {
    return Store::GetFloat(key, 1);
}

}  // namespace

void SoundType::Describe(Schema<SoundType>& schema) {
    schema.Field("NameSound", &SoundType::NameSound);
    schema.Field("Name", &SoundType::Name);
    schema.Field("IsBackground", &SoundType::IsBackground);
    schema.Field("IsLoop", &SoundType::IsLoop);
    schema.Field("AudioClip", &SoundType::AudioClip);
    schema.Field("IsRandom", &SoundType::IsRandom);
    schema.Field("AudioClipList", &SoundType::AudioClipList);
}

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Extends<Singleton>();
    schema.Field("ListSound", &SoundManager::ListSound);
}

float SoundManager::Volume() const {
    return SavedVolume(kMusicVolumeKey);
}

void SoundManager::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Store::SetFloat(kMusicVolumeKey, _volume);
    // Applies the new volume to the music at once and keeps a running fade where it is.
    SetFadeLevel(_fadeLevel);
}

float SoundManager::Sound() const {
    return SavedVolume(kEffectsVolumeKey);
}

void SoundManager::SetSound(float sound) {
    _sound = Clamp01(sound);
    Store::SetFloat(kEffectsVolumeKey, _sound);
}

void SoundManager::PlaySound(AudioSource* audioSource, SoundName soundName) {
    PlaySound(audioSource, EnumName(soundName));
}

void SoundManager::PlaySound(AudioSource* audioSource, std::string_view soundName) {
    // The row decides the volume and looping anew at each play, so a source may be shared between
    // rows.
    const SoundType* row = FindRow(soundName);
    if (!audioSource || !row) return;
    audioSource->SetVolume(row->IsBackground ? _volume : _sound);
    audioSource->SetLooping(row->IsLoop);
    SetClipAudio(*audioSource, *row);
    audioSource->Play();
}

void SoundManager::PlaySound(std::string_view soundName) {
    if (_dictSounds.contains(soundName)) PlaySound(ASBackground, soundName);
}

void SoundManager::StopSound(SoundName soundName) {
    // Uses `find` because `[]` would insert an empty source for a sound that was never played. The
    // music source is not in this map.
    const auto found = _dictSource.find(soundName);
    if (found != _dictSource.end() && found->second) found->second->Stop();
}

void SoundManager::ChangeBackgroundMusic(SoundName soundName) {
    if (soundName == _nextBackgroundName || !ASBackground || !_dictSounds.contains(EnumName(soundName))) return;
    _nextBackgroundName = soundName;
    // The old fade must go first, or two tweens would both write the fade level.
    _fade.Kill();
    // At volume 0 a fade would be inaudible, so the music is swapped at once and the level left at
    // 1, ready for when the volume is raised.
    if (_volume == 0) {
        SetFadeLevel(1);
        StartMusic(soundName);
    } else if (soundName == _currentBackgroundName) {
        // The player went back to the music that is still fading out: it rises from its present
        // level, say 0.4, without restarting its clip.
        FadeMusic(1);
    } else {
        FadeMusic(0).OnComplete([this] {
            StartMusic(_nextBackgroundName);
            FadeMusic(1);
        });
    }
}

void SoundManager::SetClipAudio(AudioSource& audioSource, const SoundType& soundType) {
    // A random row with an empty list counts 0 choices and falls back to its single clip.
    const int choices = soundType.IsRandom ? static_cast<int>(soundType.AudioClipList.size()) : 0;
    audioSource.SetClip(choices > 0 ? soundType.AudioClipList[Random::Looks().Range(0, choices)] : soundType.AudioClip);
}

void SoundManager::OnCreate() {
    Singleton::OnCreate();
    _sound = Sound();
    _volume = Volume();
    for (const SoundType& row : ListSound) {
        // On a duplicate key `emplace` keeps the first row.
        _dictSounds.emplace(row.NameSound == SoundName::None ? row.Name : EnumName(row.NameSound), row);
    }
    ASBackground = Get<AudioSource>();
    PlaySound(ASBackground, SoundName::Background);
    _currentBackgroundName = _nextBackgroundName = SoundName::Background;
}

void SoundManager::OnEnable() {
    Listen(&SoundManager::OnPlaySound);
    Listen(&SoundManager::OnStopSound);
}

void SoundManager::OnPlaySound(const EventPlaySound& event) {
    Ref<AudioSource>& source = _dictSource[event.SoundName];
    // The source is made on the first play of an id, as a child of this object.
    if (!source) {
        source = &SceneObject::Create(std::string(EnumName(event.SoundName)), &Object()).Add<AudioSource>();
        source->SetLooping(event.IsLoop);
    }
    PlaySound(source, event.SoundName);
}

void SoundManager::OnStopSound(const EventStopSound& event) {
    StopSound(event.SoundName);
}

const SoundType* SoundManager::FindRow(std::string_view key) const {
    if (const auto found = _dictSounds.find(key); found != _dictSounds.end()) return &found->second;
    // A row keyed by a name answers to that name alone: asking for the id `None` is asking for no sound.
    const auto row = std::ranges::find_if(ListSound, [key](const SoundType& other) {
        return other.NameSound != SoundName::None && EnumName(other.NameSound) == key;
    });
    return row == ListSound.end() ? nullptr : &*row;
}

void SoundManager::StartMusic(SoundName soundName) {
    _currentBackgroundName = soundName;
    if (!ASBackground) return;
    // The row is dereferenced unchecked, so callers must have made sure that it exists, as
    // `ChangeBackgroundMusic` does. Volume and looping stay as the source has them.
    SetClipAudio(*ASBackground, *FindRow(EnumName(soundName)));
    ASBackground->Play();
}

Tween SoundManager::FadeMusic(float to) {
    // Starts from the present level, so an interrupted fade continues without a jump.
    _fade = Tween::Value(this, _fadeLevel, to, kMusicFade, [this](float level) { SetFadeLevel(level); });
    return _fade;
}

void SoundManager::SetFadeLevel(float level) {
    _fadeLevel = level;
    // At volume 0.5 and level 0.4 the source plays at 0.2.
    if (ASBackground) ASBackground->SetVolume(_volume * level);
}

}  // namespace hop
