/*
 * Keeps one reference to the watched object inside a trigger zone: entering sets it, while leaving
 * or disabling clears it. Both derived zones hand it out through a getter and require the layer
 * mask that decides who counts.
 */
#include "level/hazards/Detectors.h"

#include "engine/physics/Collider.h"
#include "level/TargetZone.h"

namespace hop {

void TargetWatch::OnTriggerEnter(Collider& other) {
    // The base gets each collider that enters, before the layer test narrows it down to the
    // watched ones.
    TriggerTrack::OnTriggerEnter(other);
    if (IsOnLayers(other, _watched)) _inside = &other.Object();
}

void TargetWatch::OnTriggerExit(Collider& other) {
    if (IsOnLayers(other, _watched)) _inside = nullptr;
}

void ChasingDetect::Describe(Schema<ChasingDetect>& schema) {
    schema.Extends<TriggerTrack>();
    schema.Field("_targetMask", &ChasingDetect::_watched).Required();
    schema.Operation("Reset", &ChasingDetect::Reset);
}

void DetectTarget::Describe(Schema<DetectTarget>& schema) {
    schema.Extends<TriggerTrack>();
    schema.Field("TargetMask", &DetectTarget::_watched).Required();
}

}  // namespace hop
