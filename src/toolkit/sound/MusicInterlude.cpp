#include "toolkit/sound/MusicInterlude.h"

#include "toolkit/sound/SoundManager.h"

namespace hop {

void MusicInterlude::Describe(Schema<MusicInterlude>& schema) {
    schema.Field("_soundName", &MusicInterlude::_soundName);
}

void MusicInterlude::OnEnable() {
    _interrupted = SoundManager::Instance().BackgroundMusic();
    SoundManager::Instance().ChangeBackgroundMusic(_soundName);
}

void MusicInterlude::OnDisable() {
    // The next scene brings its own music, and so may whatever changed it in the meantime.
    if (Object().IsDestroyed() || SoundManager::Instance().BackgroundMusic() != _soundName) return;
    SoundManager::Instance().ChangeBackgroundMusic(_interrupted);
}

}  // namespace hop
