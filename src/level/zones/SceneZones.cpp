/*
 * Connects the scene to sounds, music and map sections. CollisionSound raises a sound event at
 * each touch, PlayBackgroundMusic waits for its Play operation, and TriggerActiveMap shows its
 * maps when a matching collider enters.
 */
#include "level/zones/SceneZones.h"

#include "game/Map.h"
#include "toolkit/sound/SoundEvents.h"
#include "toolkit/sound/SoundManager.h"

namespace hop {

void CollisionSound::Describe(Schema<CollisionSound>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("SoundName", &CollisionSound::SoundName);
}

void CollisionSound::OnTouch() {
    // SoundName is the field here; inside this class it hides the type of the same name.
    EventPlaySound::Trigger(SoundName, false);
}

void PlayBackgroundMusic::Describe(Schema<PlayBackgroundMusic>& schema) {
    schema.Field("_soundName", &PlayBackgroundMusic::_soundName);
    schema.Operation("Play", &PlayBackgroundMusic::Play);
}

void PlayBackgroundMusic::Play() {
    SoundManager::Instance().ChangeBackgroundMusic(_soundName);
}

void TriggerActiveMap::Describe(Schema<TriggerActiveMap>& schema) {
    schema.Field("_maps", &TriggerActiveMap::_maps);
    schema.Field("_targetmask", &TriggerActiveMap::_targetmask).Required();
}

void TriggerActiveMap::OnTriggerEnter(Collider& other) {
    if (!IsOnLayers(other, _targetmask)) return;
    for (Map* map : _maps) {
        // Empty slots in the list are skipped.
        if (map) map->Show(true);
    }
}

}  // namespace hop
