/*
 * Filters what enters the trigger by layer, then by the presence of a Coin, and gives each such
 * coin the magnet's own collider.
 */
#include "player/TriggerMagnet.h"

#include "engine/physics/Colliders.h"
#include "level/pickups/Coin.h"

namespace hop {

void TriggerMagnet::Describe(Schema<TriggerMagnet>& schema) {
    schema.Field("_targetMask", &TriggerMagnet::_targetMask).Required();
    schema.Field("_collider", &TriggerMagnet::_collider).Required();
}

void TriggerMagnet::SetRadius(float radius) {
    // Resizes the same collider that is handed to the coins.
    _collider->SetRadius(radius);
}

void TriggerMagnet::OnTriggerEnter(Collider& other) {
    if (!_targetMask.Contains(other.Object().Layer())) return;
    if (auto* coin = other.Get<Coin>()) coin->InitMagnet(_collider);
}

}  // namespace hop
