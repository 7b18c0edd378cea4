/*
 * Starts one combo step per attack and moves the index on straight after, while the hit and end
 * moments still go to the step last started. Two clocks run from that start: one sends an idle
 * combo back to its first step, the other keeps the weapon busy after a finished combo.
 * Initialization must come before the first attack, because the attack speed, the animation and
 * the position are all reached through the player.
 */
#include "player/weapons/ComboWeapon.h"

#include "game/data/WeaponCatalog.h"
#include "player/weapons/EffectSpeed.h"
#include "player/weapons/PlayerWeapon.h"
#include "player/weapons/Weapon.h"
#include "toolkit/Countdown.h"
#include "toolkit/Switching.h"

namespace hop {

void WeaponInit::Describe(Schema<WeaponInit>& schema) {
    schema.Field("WeaponPositionType", &WeaponInit::WeaponPositionType);
    schema.Field("Model", &WeaponInit::Model).Required();
}

void ComboWeapon::Describe(Schema<ComboWeapon>& schema) {
    schema.Extends<Inventory>();
    schema.Field("WeaponModelInit", &ComboWeapon::WeaponModelInit);
    schema.Field("weaponList", &ComboWeapon::weaponList);
    schema.Field("DelayBetween", &ComboWeapon::DelayBetween).Within(0);
    schema.Field("ComboResetTime", &ComboWeapon::ComboResetTime);
}

void ComboWeapon::Initialization(PlayerWeapon& player) {
    _player = &player;
    for (Weapon* step : weaponList) step->Initialization(player, *this);
}

// The parts become children of the model's mounts and not of this weapon, so hiding or destroying
// the weapon's own object would not reach them. ShowParts and OnDestroy do that by hand.
void ComboWeapon::MountOn(const ModelManager& model) {
    for (const WeaponInit& part : WeaponModelInit) {
        SceneObject& mount = model.PointWeapon(part.WeaponPositionType);
        part.Model->SetParent(&mount, Keep::Local);
        part.Model->SetPose(mount.Position(), mount.Rotation());
        part.Model->SetActive(true);
    }
}

void ComboWeapon::ShowParts(bool isShown) {
    for (const WeaponInit& part : WeaponModelInit) SetActive(part.Model, isShown);
}

void ComboWeapon::OnDestroy() {
    for (const WeaponInit& part : WeaponModelInit) {
        if (part.Model) part.Model->Destroy();
    }
}

bool ComboWeapon::IsUse() const {
    if (!_currentWeapon) return false;
    Log::Info("___{}", _currentWeapon->IsUse() ? "True" : "False");
    return _currentWeapon->IsUse() || _isDelayBetweenAttack;
}

// The player's stat plus the weapon's own bonus, so 1 and 0.5 give 1.5. The animation, the pause
// and the hit effect share this pace.
float ComboWeapon::AttackSpeed() const {
    return _player->DelayBetweenUse() + (WeaponData ? WeaponData->SpeedAttack : 0);
}

void ComboWeapon::Attack() {
    if (weaponList.empty()) {
        Log::Warning("Weapon list is empty!");
        return;
    }
    _currentWeapon = weaponList[_currentComboIndex];
    _player->PlayAnim(_currentWeapon->IndexAttackAnim, AttackSpeed());
    Log::Info("Attack với weapon: {}", _currentWeapon->Object().Name());
    _currentWeapon->UseWeapon(_player->Object().Position());
    AdvanceCombo();
}

void ComboWeapon::AdvanceCombo() {
    ++_currentComboIndex;
    // With three steps and a combo stat of 2.5, the index goes to 1, then 2, and wraps at 3. A
    // stat of 2 wraps after the second step.
    if (_currentComboIndex >= std::ssize(weaponList) ||
        _player->ComboIndex() <= static_cast<float>(_currentComboIndex)) {
        _currentComboIndex = 0;
        _isDelayBetweenAttack = true;
        // A delay of 0.5 at an attack speed of 2 becomes 0.25.
        _delayBetweenAttack = Ratio(DelayBetween, AttackSpeed());
    }
    _comboTimer = 0;
    _isComboActive = true;
}

void ComboWeapon::OnFrame() {
    if (_isComboActive) {
        _comboTimer += Time::Delta();
        if (_comboTimer >= ComboResetTime) ResetCombo();
    }
    if (_isDelayBetweenAttack && CountDown(_delayBetweenAttack)) _isDelayBetweenAttack = false;
}

// The pause is left alone: a combo that has just wrapped must still wait it out.
void ComboWeapon::ResetCombo() {
    _isComboActive = false;
    _currentComboIndex = 0;
    _comboTimer = 0;
    Log::Info("Combo reset do không tiếp tục đánh.");
}

void ComboWeapon::OnHit() {
    if (!_currentWeapon) return;
    _currentWeapon->OnHit();
    EffectSpeed* effect = _currentWeapon->VfxInit;
    if (!effect) return;
    effect->SetSpeed(AttackSpeed());
    effect->Object().SetActive(true);
    effect->Play();
}

void ComboWeapon::EndAttack() {
    if (_currentWeapon) _currentWeapon->OnExit();
}

}  // namespace hop
