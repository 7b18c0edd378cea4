/*
 * Draws hit points and ties bars to a Health. Both binders end in SetHealthBar, which sends the
 * present values through UpdateHealth at once; from then on Health does the updating.
 */
#include "player/HealthBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "player/Health.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void HealthBar::Describe(Schema<HealthBar>& schema) {
    schema.Field("_imgProgress", &HealthBar::_imgProgress).Required();
    schema.Field("_txtProgress", &HealthBar::_txtProgress);
    schema.Field("_eventHit", &HealthBar::_eventHit);
}

void HealthBar::UpdateHealth(float currentHealth, float maxHealth) {
    _imgProgress->SetFillAmount(Ratio(currentHealth, maxHealth));
    // An exact comparison: 100 of 100 is silent, while 99.5 of 100 invokes the event, as would a
    // value above the maximum.
    if (currentHealth != maxHealth) _eventHit.Invoke();
    if (_txtProgress) _txtProgress->SetText(Format("{}/{}", currentHealth, maxHealth));
}

void HealthBar::Attach(SceneObject& owner, Vector3 position) {
    Object().SetParent(&owner);
    // This is a world position, set after the parent so that the bar ends up there wherever the
    // owner stands.
    Object().SetPosition(position);
    Object().SkipInterpolation();
}

void HealthUI::Describe(Schema<HealthUI>& schema) {
    schema.Field("healthBar", &HealthUI::healthBar);
    schema.Field("_health", &HealthUI::_health).Required();
}

void HealthUI::OnStart() {
    if (_health) _health->SetHealthBar(healthBar);
}

void InitHealthBar::Describe(Schema<InitHealthBar>& schema) {
    schema.Field("_health", &InitHealthBar::_health);
    schema.Field("_healthBar", &InitHealthBar::_healthBar);
    schema.Field("_recycleHealthBar", &InitHealthBar::_recycleHealthBar);
    schema.Field("_offset", &InitHealthBar::_offset);
}

void InitHealthBar::OnEnable() {
    // Looked up on this object only if none was authored, and then kept for later enablings.
    if (!_health) _health = Get<Health>();
    if (!_health) return;
    if (_healthBar) {
        _health->SetHealthBar(_healthBar);
    } else {
        SpawnBar();
    }
}

void InitHealthBar::SpawnBar() {
    const RecycleObject* spawned = PoolerManager::Instance().Spawn(_recycleHealthBar, true);
    HealthBar* bar = spawned ? spawned->Get<HealthBar>() : nullptr;
    if (!bar) return;
    _health->SetHealthBar(bar);
    // The place is measured from the object of _health, which may be another than the one the bar
    // hangs on.
    bar->Attach(Object(), _health->Object().Position() + _offset);
}

}  // namespace hop
