/*
 * Finds colliders that have fallen silent by comparing two time windows. Enter and stay reports
 * fill currentColliders; at the end of a window, whatever only previousColliders holds gets a
 * simulated exit.
 */
#include "level/zones/TriggerTrack.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "toolkit/Countdown.h"

namespace hop {
namespace {

bool Holds(const std::vector<Ref<Collider>>& colliders, const Collider* collider) {
    return std::ranges::any_of(colliders, [&](const Ref<Collider>& held) { return held.Get() == collider; });
}

void AddOnce(std::vector<Ref<Collider>>& colliders, Collider* collider) {
    if (collider && !Holds(colliders, collider)) colliders.emplace_back(collider);
}

}  // namespace

void TriggerTrack::OnTriggerEnter(Collider& other) {
    AddOnce(currentColliders, &other);
}

void TriggerTrack::OnTriggerStay(Collider& other) {
    AddOnce(currentColliders, &other);
}

void TriggerTrack::OnAfterFrame() {
    if (!IsDue(_timeDelay, _timeDelayTrack)) return;
    tempRemoved.clear();
    for (Collider* seen : previousColliders) {
        if (!Holds(currentColliders, seen)) AddOnce(tempRemoved, seen);
    }
    // With windows of 0.5 seconds, a collider last seen at 0.2 is still listed at 0.5 and found
    // missing at 1.0, so its exit comes 0.8 seconds late.
    for (Collider* gone : tempRemoved) SimulatedOnTriggerExit(*gone);
    previousColliders.swap(currentColliders);
    currentColliders.clear();
}

}  // namespace hop
