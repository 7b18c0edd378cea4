/*
 * Carries hit points from a hit to the removal of the object. TakeDamage lets Wound subtract, then
 * asks IsDead: Kill runs the callback, explosion, death events, bar and removal in that order,
 * while Survive shows the bar and either shakes the object or reports the knock. Zero or less in
 * _currentHp means dead. The bar only displays: RefreshBar pushes the numbers to it, and OnFrame
 * lets a bar shown by a hit go after a quiet spell.
 */
#include "player/Health.h"

#include "game/events/GameEvents.h"
#include "level/looks/SpawnDeadExplosion.h"
#include "player/BattleManager.h"
#include "player/HealthBar.h"
#include "toolkit/Common.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {
namespace {

/// How far from the object a damage number may appear, along each axis.
constexpr float kNumberScatter = 0.5f;

}  // namespace

void Health::Describe(Schema<Health>& schema) {
    schema.Field("_hp", &Health::_hp);
    schema.Field("_isImmortal", &Health::_isImmortal);
    schema.Field("HpBar", &Health::HpBar);
    schema.Field("_offsetHealthBar", &Health::_offsetHealthBar);
    schema.Field("_uiType", &Health::_uiType);
    schema.Field("_exp", &Health::_exp);
    schema.Field("_delayDead", &Health::_delayDead).Within(0);
    schema.Field("_isDisableOnDead", &Health::_isDisableOnDead);
    schema.Field("_isDestroyOnDead", &Health::_isDestroyOnDead);
    schema.Field("_spawnExplosion", &Health::_spawnExplosion);
    schema.Field("_isShowHealthBarWhenHit", &Health::_isShowHealthBarWhenHit);
    schema.Field("_isHiddenHealthBarWhenDead", &Health::_isHiddenHealthBarWhenDead);
    schema.Field("_timeDelayDisableHealthBar", &Health::_timeDelayDisableHealthBar).Within(0);
    schema.Field("_soundHit", &Health::_soundHit);
    schema.Field("_isPlayer", &Health::_isPlayer);
    schema.Field("_isShakeWhenHit", &Health::_isShakeWhenHit);
    schema.Field("shakeDuration", &Health::shakeDuration);
    schema.Field("shakeMagnitude", &Health::shakeMagnitude);
    schema.Field("_isShowTextHealth", &Health::_isShowTextHealth);
    schema.Field("IsInitHealth", &Health::IsInitHealth);
    schema.Field("EventDead", &Health::EventDead);
    schema.Field("EventHit", &Health::EventHit);
    schema.Field("KnockDirection", &Health::KnockDirection);
    schema.Operation("Init", &Health::Init);
    schema.Operation("Revive", &Health::Revive);
    schema.Operation("Immortal", &Health::Immortal);
    schema.Operation("Shake", &Health::Shake);
    schema.Operation("FindComponent", &Health::FindComponent);
}

void Health::OnEnable() {
    // With IsInitHealth off the points stay as they were. A new object then counts as dead, since
    // _currentHp starts at 0, until something fills it.
    if (IsInitHealth) Revive();
    // Jiggle swings round this place and returns to it, so it is taken anew at each enabling, when
    // the object may stand elsewhere.
    _restPosition = Object().LocalPosition();
}

void Health::OnFrame() {
    if (!_isShowHealthBarWhenHit || !IsBarShown()) return;
    if (_delayDisableHealthBar < _timeDelayDisableHealthBar) {
        _delayDisableHealthBar += Time::Delta();
    } else {
        ReleaseBar();
    }
}

void Health::OnDisable() {
    // Only a bar that recycles on disabling is given up here; a fixed one stays bound for the next
    // enabling.
    if (IsBarBorrowed() && !Object().IsDestroyed()) ReleaseBar();
}

void Health::SetValue(float value) {
    _currentHp = value;
    RefreshBar();
}

void Health::SetMaxValue(float health) {
    _hp = health;
    RefreshBar();
}

void Health::Init(float health) {
    _hp = health;
    Revive();
}

void Health::Revive() {
    SetValue(_hp);
    // A bar that was hidden at death but kept is switched on again. One that was released is null
    // by now, and the next hit spawns another.
    if (HpBar) HpBar->Object().SetActive(true);
}

void Health::FindComponent() {
    _spawnExplosion = Get<SpawnDeadExplosion>();
}

void Health::TakeDamage(float damage, Vector3 direction, const Action& callBackKill) {
    // Ends further hits on the dead, so that one death doesn't run Kill and pay out its experience
    // twice.
    if (IsDead()) return;
    // An immortal is spared the loss, the number, the sound and EventHit, but still goes on to
    // Survive and so shows its bar and shakes or is knocked.
    if (!_isImmortal) Wound(damage);
    if (IsDead()) {
        Kill(direction, callBackKill);
    } else {
        Survive(direction);
    }
}

void Health::Wound(float damage) {
    // A hit that takes nothing has nothing to show, and would read "-0".
    if (_isShowTextHealth && damage > 0) ShowDamageNumber(damage);
    _delayDisableHealthBar = 0;
    // This may fall below zero: 10 points less 25 leave -15, which counts as dead and which Dead
    // then sets to 0.
    _currentHp -= damage;
    if (_soundHit != SoundName::None) EventPlaySound::Trigger(_soundHit, false);
    EventHit.Invoke();
}

void Health::ShowDamageNumber(float damage) {
    UITextHealth* number = BattleManager::Instance().SpawmTextHealth();
    if (!number) return;
    const auto scatter = [] { return Random::Looks().Range(-kNumberScatter, kNumberScatter); };
    number->Object().SetPosition(Object().Position() + Vector3{scatter(), scatter(), scatter()});
    number->Object().SkipInterpolation();
    number->ShowHealth(damage, _isPlayer);
}

void Health::Kill(Vector3 direction, const Action& callBackKill) {
    if (callBackKill) callBackKill();
    Explode(direction);
    // Comes before the bar is refreshed, so a bar that stays visible reads 0 and not the negative
    // remainder.
    Dead();

    if (HpBar && _isHiddenHealthBarWhenDead) {
        HideBar();
    } else {
        RefreshBar();
    }
    // In this mode the bar is let go even if hiding at death is off.
    if (HpBar && _isShowHealthBarWhenHit) ReleaseBar();

    if (_delayDead > 0) {
        Start(Common::OnDelayFunc([this] { Remove(); }, _delayDead));
    } else {
        // Without a delay this happens inside TakeDamage, so the caller may get back to an object
        // already switched off or marked for destruction.
        Remove();
    }
}

void Health::Explode(Vector3 direction) {
    if (_spawnExplosion) _spawnExplosion->Spawn(direction);
}

void Health::Dead() {
    // Settled before the events go out, so that listeners who read Value find 0.
    _currentHp = 0;
    // The member EventDead hides the event type of the same name, hence the namespace.
    hop::EventDead::Trigger(_exp);
    EventDead.Invoke();
    OnDead.Invoke();
}

void Health::Remove() {
    // Destroying wins if both flags are set; with neither, the object stays where it is, dead.
    if (_isDestroyOnDead) {
        Object().Destroy();
    } else if (_isDisableOnDead) {
        Object().SetActive(false);
    }
}

void Health::Survive(Vector3 direction) {
    if (_isShowHealthBarWhenHit && !IsBarShown()) SpawnBar();
    RefreshBar();
    // Shaking replaces the knock: with it on, KnockDirection is not invoked.
    if (_isShakeWhenHit) {
        Shake();
    } else {
        KnockDirection.Invoke(direction);
    }
}

void Health::Shake() {
    // Two jiggles would fight over the position. The old one stops wherever it has got to, which
    // is harmless because the new one starts from _restPosition.
    _jiggle.Stop();
    _jiggle = Start(Jiggle());
}

Routine Health::Jiggle() {
    for (float elapsed = 0; elapsed < shakeDuration;) {
        // Offsets are taken from the rest place, not the present one, so they don't add up and the
        // object strays no further than shakeMagnitude.
        Object().SetLocalPosition(_restPosition + Random::Game().InsideUnitSphere() * shakeMagnitude);
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    Object().SetLocalPosition(_restPosition);
}

void Health::SetHealthBar(HealthBar* hpBar) {
    HpBar = hpBar;
    RefreshBar();
}

void Health::RefreshBar() {
    if (HpBar) HpBar->UpdateHealth(_currentHp, _hp);
}

bool Health::IsBarShown() const {
    return HpBar && HpBar->Object().IsActiveSelf();
}

bool Health::IsBarBorrowed() const {
    const RecycleObject* pooled = HpBar ? HpBar->Get<RecycleObject>() : nullptr;
    return pooled && pooled->IsRecycleOnDisable;
}

void Health::SpawnBar() {
    HealthBar* bar = PoolerHealthBar::Instance().Spawn(_offsetHealthBar, _uiType, Object());
    if (!bar) return;
    if (_uiType == UIType::World) bar->Attach(Object(), Object().Position() + _offsetHealthBar);
    bar->Object().SetActive(true);
    SetHealthBar(bar);
}

void Health::HideBar() {
    SceneObject& bar = HpBar->Object();
    bar.SetActive(false);
    // Unhooked so that the bar does not share the fate of the object it hung on. HpBar must not be
    // null here.
    bar.SetParent(nullptr);
}

void Health::ReleaseBar() {
    HideBar();
    // A pointer kept past this would let RefreshBar write these hit points onto a bar that now
    // serves another object.
    HpBar = nullptr;
}

}  // namespace hop
