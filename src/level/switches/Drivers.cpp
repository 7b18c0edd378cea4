/*
 * Sets off switch actions and events by tap, after a delay, on a repeating timer or on contact.
 * ObjectTap brings its actions in line with the saved state at start, and from then on a tap can
 * only turn it on. SwitchInitializer and SwitchAuto first wait in a coroutine; SwitchAuto then
 * does its counting in OnFrame.
 */
#include "level/switches/Drivers.h"

#include "level/TargetZone.h"
#include "toolkit/Countdown.h"

namespace hop {

void ObjectTap::Describe(Schema<ObjectTap>& schema) {
    schema.Extends<ObjectSavePrefs>();
    schema.Field("_interacts", &ObjectTap::_interacts);
}

void ObjectTap::Initialization() {
    if (IsActive()) {
        Active();
    } else {
        UnActive();
    }
}

void ObjectTap::OnPress() {
    // Restoring a saved state sets this flag too, so a tap after a restart does not activate the
    // actions twice.
    if (_isActive) return;
    SetIsActive(true);
    Active();
}

void ObjectTap::Active() {
    _isActive = true;
    _interacts.Activate();
}

void ObjectTap::UnActive() {
    _isActive = false;
    _interacts.Deactivate();
}

void SwitchInitializer::Describe(Schema<SwitchInitializer>& schema) {
    schema.Field("_onAwake", &SwitchInitializer::_onAwake);
    schema.Field("_delay", &SwitchInitializer::_delay).Within(0);
    schema.Field("_interactSwitches", &SwitchInitializer::_interactSwitches);
}

void SwitchInitializer::OnEnable() {
    if (_onAwake) Start(ActivateLater());
}

void SwitchInitializer::OnStart() {
    // OnEnable tests the opposite value, so the first start begins one wait, not two.
    if (!_onAwake) Start(ActivateLater());
}

Routine SwitchInitializer::ActivateLater() {
    co_await Seconds{_delay};
    _interactSwitches.Activate();
}

void SwitchAuto::Describe(Schema<SwitchAuto>& schema) {
    schema.Field("_timeDelayOn", &SwitchAuto::_timeDelayOn).Within(0);
    schema.Field("_timeDelayOff", &SwitchAuto::_timeDelayOff).Within(0);
    schema.Field("_timeDelayStart", &SwitchAuto::_timeDelayStart).Within(0);
    schema.Field("_active", &SwitchAuto::_active);
    schema.Field("_unactive", &SwitchAuto::_unactive);
}

// A timer that comes back goes on where it was left, and starts counting afresh once its start delay is over.
void SwitchAuto::OnEnable() {
    Start(BeginLater());
}

Routine SwitchAuto::BeginLater() {
    co_await Seconds{_timeDelayStart};
    _delay = 0;
    _delayOff = 0;
    _isActive = true;
}

// Runs one phase at a time: _delay climbs, _active fires, _delayOff runs down, and GoOff clears
// _delay to begin again. With _timeDelayOn 2 and _timeDelayOff 3, it goes on after about 2 s, off
// 3 s later and on again 2 s after that.
void SwitchAuto::OnFrame() {
    if (!_isActive) return;
    if (_delay < _timeDelayOn) {
        _delay += Time::Delta();
    } else if (!_isOn) {
        _isOn = true;
        _delayOff = _timeDelayOff;
        _active.Invoke();
    } else if (CountDown(_delayOff)) {
        GoOff();
    }
}

void SwitchAuto::GoOff() {
    _isOn = false;
    _delay = 0;
    _unactive.Invoke();
}

void TriggerSetup::Describe(Schema<TriggerSetup>& schema) {
    schema.Field("Active", &TriggerSetup::Active);
    schema.Field("IsDisableWhenTrigger", &TriggerSetup::IsDisableWhenTrigger);
    schema.Field("_layermask", &TriggerSetup::_layermask).Required();
    schema.Operation("Trigger", &TriggerSetup::Trigger).Fires("Active");
    schema.Operation("Reset", &TriggerSetup::Reset);
}

void TriggerSetup::Trigger() {
    // Set on direct calls as well, so with IsDisableWhenTrigger a call from elsewhere uses up the
    // contact. The call itself is not refused.
    _isTrigger = true;
    Active.Invoke();
}

void TriggerSetup::OnTriggerEnter(Collider& other) {
    if (IsOnLayers(other, _layermask) && !(IsDisableWhenTrigger && _isTrigger)) Trigger();
}

}  // namespace hop
