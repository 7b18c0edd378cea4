/*
 * Works out the damage of a combo step and hands out the callback that credits its kills. Both
 * rest on the references that Initialization stores; without them the damage is the step's bonus
 * alone and a kill credits nobody.
 */
#include "player/weapons/Weapon.h"

#include "game/GameManager.h"
#include "game/data/WeaponCatalog.h"
#include "player/weapons/ComboWeapon.h"
#include "player/weapons/EffectSpeed.h"
#include "player/weapons/PlayerWeapon.h"

namespace hop {

void Weapon::Describe(Schema<Weapon>& schema) {
    schema.Field("ID", &Weapon::ID);
    schema.Field("IndexAttackAnim", &Weapon::IndexAttackAnim);
    schema.Field("DurationAnim", &Weapon::DurationAnim).Within(0);
    schema.Field("WeaponType", &Weapon::WeaponType);
    schema.Field("VfxInit", &Weapon::VfxInit);
    schema.Field("IsAutoAttack", &Weapon::IsAutoAttack);
    schema.Field("DamageBonus", &Weapon::DamageBonus);
    schema.Field("_delay", &Weapon::_delay).Within(0);
}

void Weapon::Initialization(PlayerWeapon& playerWeapon, ComboWeapon& comboWeapon) {
    _playerWeapon = &playerWeapon;
    _comboWeapon = &comboWeapon;
}

float Weapon::Dmg() const {
    if (!_playerWeapon || !_comboWeapon || !_comboWeapon->WeaponData) return DamageBonus;
    // The factor is 1 without a game manager. With damage 10, bonus 2, level damage 3 and booster
    // 2, the result is 30.
    const int booster = GameManager::Instance() ? GameManager::Instance()->BonusAtk() : 1;
    return (_playerWeapon->Damage() + DamageBonus + _comboWeapon->WeaponData->Damage) * static_cast<float>(booster);
}

Action Weapon::KillCallback() const {
    // Copies the reference instead of capturing `this`, so the callback doesn't reach into a
    // weapon that is gone.
    return [owner = _playerWeapon] {
        if (owner) owner->IncreaseExp();
    };
}

}  // namespace hop
