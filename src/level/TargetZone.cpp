/*
 * Tests a collider's layer against a mask, and leads trigger and collision contacts that pass to
 * the one OnTouch a subclass supplies.
 */
#include "level/TargetZone.h"

#include "engine/physics/Collider.h"

namespace hop {

bool IsOnLayers(const Collider& collider, LayerMask mask) {
    return mask.Contains(collider.Object().Layer());
}

SceneObject& TargetZone::ObjectOf(const Collider& collider) {
    return collider.Object();
}

void TouchZone::OnTriggerEnter(Collider& other) {
    if (IsTarget(other)) OnTouch();
}

void TouchZone::OnCollisionEnter(const Collision& collision) {
    if (IsTarget(collision.Other)) OnTouch();
}

}  // namespace hop
