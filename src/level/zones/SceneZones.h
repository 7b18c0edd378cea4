#pragma once

#include <vector>

#include "level/TargetZone.h"
#include "toolkit/sound/SoundName.h"

namespace hop {

class Map;

/// Plays a sound whenever a target touches it.
class CollisionSound : public TouchZone {
public:
    static void Describe(Schema<CollisionSound>& schema);

    hop::SoundName SoundName = hop::SoundName::None;

private:
    void OnTouch() override;
};

/// Changes the music when asked to.
class PlayBackgroundMusic : public Component {
public:
    static void Describe(Schema<PlayBackgroundMusic>& schema);

    void Play();

private:
    SoundName _soundName = SoundName::None;
};

/// Shows some sections of the course when a target enters, and hides none.
class TriggerActiveMap : public Component {
public:
    static void Describe(Schema<TriggerActiveMap>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Map>> _maps;
    LayerMask _targetmask;
};

}  // namespace hop
