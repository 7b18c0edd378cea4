/*
 * Runs a cool-down between shots. Shoot locks the button and loads the timer, OnFrame drains it
 * while showing the part left on the dial, and once it has run out the button is unlocked again.
 */
#include "level/hazards/FireBoss.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace hop {

void FireBoss::Describe(Schema<FireBoss>& schema) {
    schema.Field("_eventFireTrigger", &FireBoss::_eventFireTrigger);
    schema.Field("_timeReload", &FireBoss::_timeReload).Within(0);
    schema.Field("_fireReloadFill", &FireBoss::_fireReloadFill);
    schema.Operation("Shoot", &FireBoss::Shoot);
}

void FireBoss::OnFrame() {
    // This branch runs in every idle frame too. The frame that takes the timer to zero or below
    // still leaves the button locked; the next one unlocks it.
    if (_time <= 0) {
        ShowReload(0);
        SetCanFire(true);
        return;
    }
    _time -= Time::Delta();
    ShowReload(Ratio(_time, _timeReload));
}

void FireBoss::Shoot() {
    if (!_canFire) return;
    SetCanFire(false);
    _time = _timeReload;
}

void FireBoss::SetCanFire(bool canFire) {
    _canFire = canFire;
    if (_eventFireTrigger) _eventFireTrigger->SetEnabled(canFire);
}

void FireBoss::ShowReload(float partLeft) {
    if (_fireReloadFill) _fireReloadFill->SetFillAmount(partLeft);
}

}  // namespace hop
