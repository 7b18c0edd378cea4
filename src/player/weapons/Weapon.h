#pragma once

#include "player/weapons/Inventory.h"

namespace hop {

class ComboWeapon;
class EffectSpeed;
class PlayerWeapon;

/// Base of the steps of a combo: one animation, and what happens at its hit moment.
class Weapon : public Component {
public:
    static void Describe(Schema<Weapon>& schema);

    /// Its attack is under way.
    bool IsUse() const { return _isUse; }
    /// The character's damage, this step's bonus and the weapon level's, times the attack booster.
    float Dmg() const;

    virtual void Initialization(PlayerWeapon& playerWeapon, ComboWeapon& comboWeapon);
    void UseWeapon(Vector3 /*destination*/) { _isUse = true; }
    void OnHit() { WeaponAttack(); }
    /// At the end of each attack, and whenever the step is disabled.
    virtual void OnExit() { _isUse = false; }

    int ID = 0;
    int IndexAttackAnim = 0;  ///< Which of the animator's attack clips it plays.
    float DurationAnim = 0;
    hop::WeaponType WeaponType = hop::WeaponType::Projectile;
    Ref<EffectSpeed> VfxInit;  ///< Played at the hit moment.
    bool IsAutoAttack = false;
    float DamageBonus = 0;

protected:
    virtual void Initialization() {}
    /// Whenever the step is enabled.
    virtual void OnEnter() {}
    /// The hit moment.
    virtual void WeaponAttack() {}

    /// What a kill by this step calls. It may outlive the weapon.
    Action KillCallback() const;

    Ref<PlayerWeapon> _playerWeapon;

private:
    void OnEnable() final { OnEnter(); }
    void OnStart() final { Initialization(); }
    void OnDisable() final { OnExit(); }

    Ref<ComboWeapon> _comboWeapon;
    bool _isUse = false;
    float _delay = 0;
};

}  // namespace hop
