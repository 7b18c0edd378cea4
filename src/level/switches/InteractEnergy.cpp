/*
 * Remembers a PlayerController met on the target layers and gives it the speed bonus at
 * activation.
 */
#include "level/switches/InteractEnergy.h"

#include "engine/physics/Collider.h"
#include "level/TargetZone.h"
#include "player/PlayerController.h"

namespace hop {

void InteractEnergy::Describe(Schema<InteractEnergy>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_speed", &InteractEnergy::_speed);
    schema.Field("_targetMask", &InteractEnergy::_targetMask).Required();
}

void InteractEnergy::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    // Without an earlier contact only the base part of the activation takes place.
    if (_controller) _controller->SetBonusSpeedMap(_speed);
}

void InteractEnergy::OnTriggerEnter(Collider& other) {
    // Once a controller is known, later contacts do not replace it.
    if (!_controller && IsOnLayers(other, _targetMask)) _controller = other.Object().GetInParents<PlayerController>();
}

}  // namespace hop
