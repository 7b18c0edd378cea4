#pragma once

#include "player/weapons/Weapon.h"

namespace hop {

class Projectile;

/// Base of the steps that send a projectile from a muzzle towards the chosen target, or else straight ahead.
class ShootingWeapon : public Weapon {
public:
    static void Describe(Schema<ShootingWeapon>& schema);

protected:
    /// Null when there is nothing to shoot.
    virtual Projectile* TakeProjectile() const = 0;

    Template<Projectile> _poolerObject;

private:
    void WeaponAttack() final;
    Vector3 Aim() const;

    Ref<SceneObject> _point;  ///< The muzzle.
};

/// A shot, taken from the main pool.
class ProjectileWeapon : public ShootingWeapon {
    Projectile* TakeProjectile() const override;
};

/// A rocket, taken from its template's pool. The HUD shows an aim mark from the equip until the end of the first shot.
class BazokaAim : public ShootingWeapon {
public:
    static void Describe(Schema<BazokaAim>& schema);

    void OnExit() override;

private:
    void OnEnter() override;
    Projectile* TakeProjectile() const override;

    LayerMask _targetMask;
};

}  // namespace hop
