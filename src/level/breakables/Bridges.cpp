/*
 * Takes bridges away for a while and brings them back. The two touch bridges run a routine that
 * waits, invokes an event, turns the collider off, waits again and undoes it; one hides its
 * children and the other lets them fall. TrapBridgeBreak has no timer and relies on calls from its
 * animation.
 */
#include "level/breakables/Bridges.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "toolkit/Switching.h"

namespace hop {

void BridgeHidden::Describe(Schema<BridgeHidden>& schema) {
    schema.Extends<TargetZone>();
    schema.Needs<Collider>();
    schema.Field("_canBreak", &BridgeHidden::_canBreak);
    schema.Field("_delayDestroy", &BridgeHidden::_delayDestroy).Within(0);
    schema.Field("_delayActive", &BridgeHidden::_delayActive).Within(0);
    schema.Field("_actionBreak", &BridgeHidden::_actionBreak);
    schema.Operation("Break", &BridgeHidden::Break);
}

void BridgeHidden::OnCreate() {
    // Fetched on creation because OnEnable goes through SetWhole, which uses the collider without
    // a null check.
    _collider = Get<Collider>();
}

void BridgeHidden::Break() {
    if (_canBreak) Start(Vanish());
}

// With the default delays of 2 and 2, a bridge touched at 0 seconds vanishes at 2 and is back at
// 4.
Routine BridgeHidden::Vanish() {
    co_await Seconds{_delayDestroy};
    _actionBreak.Invoke();
    SetWhole(false);
    co_await Seconds{_delayActive};
    SetWhole(true);
}

void BridgeHidden::SetWhole(bool isWhole) {
    _collider->SetEnabled(isWhole);
    SetActive(_child, isWhole);
}

void BrigdeBreak::Describe(Schema<BrigdeBreak>& schema) {
    schema.Extends<TargetZone>();
    schema.Needs<Collider>();
    schema.Field("_delayBreak", &BrigdeBreak::_delayBreak).Within(0);
    schema.Field("_delayActive", &BrigdeBreak::_delayActive).Within(0);
    schema.Field("ActionBreak", &BrigdeBreak::ActionBreak);
    schema.Operation("Break", &BrigdeBreak::Break);
}

void BrigdeBreak::OnCreate() {
    _collider = Get<Collider>();
}

Routine BrigdeBreak::Collapse() {
    co_await Seconds{_delayBreak};
    ActionBreak.Invoke();
    _collider->SetEnabled(false);
    // A rise of 1 lets planks hop up a little before they fall: their vertical speed is drawn
    // between -1 and 1.
    _listChildData.Drop(1);
    co_await Seconds{_delayActive};
    Rebuild();
}

// Also runs on each enabling. While no planks are recorded, Restore has nothing to move and just
// the collider is switched on.
void BrigdeBreak::Rebuild() {
    _listChildData.Restore(Object());
    _collider->SetEnabled(true);
}

void TrapBridgeBreak::Describe(Schema<TrapBridgeBreak>& schema) {
    schema.Field("ActionBreak", &TrapBridgeBreak::ActionBreak);
    schema.Field("ActionFinish", &TrapBridgeBreak::ActionFinish);
    schema.Field("_anim", &TrapBridgeBreak::_anim).Required();
    schema.Operation("Play", &TrapBridgeBreak::Play);
    schema.Operation("TriggerActive", &TrapBridgeBreak::TriggerActive);
    schema.Operation("FinishActive", &TrapBridgeBreak::FinishActive);
}

void TrapBridgeBreak::OnStart() {
    SetActive(_anim, false);
}

void TrapBridgeBreak::Play() {
    if (!_anim) return;
    // Switched on before the trigger is set, because OnStart left the animator's object off.
    _anim->Object().SetActive(true);
    _anim->SetTrigger("Attack1");
}

}  // namespace hop
