/*
 * Sends a camera shake event from the object's position on activation, passing the distance along
 * rather than testing it here.
 */
#include "level/switches/Shake.h"

#include "game/events/GameEvents.h"

namespace hop {

void Shake::Describe(Schema<Shake>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_distance", &Shake::_distance);
    schema.Field("_intensity", &Shake::_intensity);
    schema.Field("_duration", &Shake::_duration).Within(0);
}

void Shake::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    EventCameraShake::Trigger(Object().Position(), _distance, _intensity, _duration);
}

}  // namespace hop
