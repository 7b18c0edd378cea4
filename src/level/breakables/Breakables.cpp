/*
 * Removes objects after enough hits or enough time, and reports when a whole group is dead.
 * ObjBreak and Destructure act on their own object, while TriggerDestroy listens to the Health of
 * others.
 */
#include "level/breakables/Breakables.h"

#include <algorithm>

#include "player/Health.h"
#include "toolkit/Countdown.h"

namespace hop {

void ObjBreak::Describe(Schema<ObjBreak>& schema) {
    schema.Field("_countBreak", &ObjBreak::_countBreak).Within(0);
    schema.Field("_eventHit", &ObjBreak::_eventHit);
    schema.Field("_eventBreak", &ObjBreak::_eventBreak);
    schema.Operation("TakeDamage", &ObjBreak::TakeDamage);
}

void ObjBreak::TakeDamage() {
    // Two hits in one frame must not break it twice.
    if (Object().IsDestroyed()) return;
    // With a count of 3, the first two hits invoke _eventHit alone, and the third invokes
    // _eventHit, then _eventBreak, and destroys the object. A count of 0 breaks on the first hit,
    // just as 1 does.
    --_countBreak;
    _eventHit.Invoke();
    if (_countBreak > 0) return;
    _eventBreak.Invoke();
    Object().Destroy();
}

void Destructure::Describe(Schema<Destructure>& schema) {
    schema.Field("_timeToDestruct", &Destructure::_timeToDestruct).Within(0);
    schema.Field("_isDestroyOnDisable", &Destructure::_isDestroyOnDisable);
    schema.Operation("OnReset", &Destructure::OnReset);
}

void Destructure::OnFrame() {
    if (!CountDown(_timeDestructor)) return;
    if (_isDestroyOnDisable) {
        Object().Destroy();
    } else {
        Object().SetActive(false);
    }
}

void TriggerDestroy::Describe(Schema<TriggerDestroy>& schema) {
    schema.Field("_listHealth", &TriggerDestroy::_listHealth);
    schema.Field("EventDestroyAll", &TriggerDestroy::EventDestroyAll);
}

void TriggerDestroy::OnStart() {
    for (Health* health : _listHealth) {
        if (health) health->OnDead.Add(this, [this] { OnOneDead(); });
    }
}

void TriggerDestroy::OnOneDead() {
    // Empty entries count as dead, so they do not hold the event back.
    if (std::ranges::any_of(_listHealth, [](const Health* health) { return health && !health->IsDead(); })) return;
    for (Health* health : _listHealth) {
        // Unsubscribing before the event is invoked keeps a later death in the group from firing
        // it again.
        if (health) health->OnDead.Remove(this);
    }
    EventDestroyAll.Invoke();
}

}  // namespace hop
