/*
 * Remembers the one player a guard may chase. Entering the zone sets it, and an active boss event
 * sets it wherever the player is; leaving, switching off or an inactive event clears it.
 */
#include "enemies/robots/Chasing.h"

#include "engine/physics/Collider.h"
#include "game/events/GameEvents.h"
#include "level/CurrentPlayer.h"
#include "player/PlayerController.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void Chasing::OnEnable() {
    Listen(&Chasing::OnActiveBoss);
}

// A player who is switched off, as by another robot's catch, gives no exit.
void Chasing::OnFrame() {
    if (_player && !_player->IsActive()) Forget();
}

void Chasing::OnTriggerEnter(Collider& other) {
    if (!other.Get<PlayerController>()) return;
    _player = &other.Object();
    EventPlaySound::Trigger(SoundName::PoliceWhistle, false);
}

void Chasing::OnTriggerExit(Collider& other) {
    if (other.Get<PlayerController>()) Forget();
}

void Chasing::OnActiveBoss(const EventActiveBoss& event) {
    // An inactive event clears even a player who is still inside the zone.
    const PlayerController* player = event.IsActive ? CurrentPlayer() : nullptr;
    _player = player ? &player->Object() : nullptr;
}

}  // namespace hop
