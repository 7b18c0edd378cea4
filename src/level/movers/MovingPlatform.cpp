/*
 * Each physics step compares the platform's pose with the one stored a step earlier and publishes
 * the difference as a velocity; the first step has no earlier pose and yields zero.
 */
#include "level/movers/MovingPlatform.h"

#include "level/CurrentPlayer.h"

namespace hop {

void MovingPlatform::OnStart() {
    _target = CurrentPlayerObject();
}

void MovingPlatform::OnPhysicsStep() {
    Velocity = _hasPreviousPose ? CarriedSinceLastStep() / Time::kPhysicsStep : Vector3();
    previousPosition = Object().Position();
    _previousPlatformRotation = Object().Rotation();
    _hasPreviousPose = true;
}

Vector3 MovingPlatform::CarriedSinceLastStep() const {
    if (!IsRotate) return Object().Position() - previousPosition;
    if (!_target) return {};
    const Vector3 arm = _target->Position() - Object().Position();
    // Undoes the old rotation and applies the new one to the player's arm; a player at the very
    // centre gets zero.
    return Object().Rotation() * Inverse(_previousPlatformRotation) * arm - arm;
}

}  // namespace hop
