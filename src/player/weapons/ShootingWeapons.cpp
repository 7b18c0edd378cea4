/*
 * Sends projectiles from a muzzle. The base class places, aims, arms and releases the shot, while
 * the subclasses choose the pool it comes from. The target is read from the PlayerWeapon, which
 * must have picked it before the step starts. BazokaAim also turns the HUD's aim mark on in
 * OnEnter and off in OnExit.
 */
#include "player/weapons/ShootingWeapons.h"

#include "engine/physics/Collider.h"
#include "player/weapons/PlayerWeapon.h"
#include "player/weapons/Projectile.h"
#include "toolkit/pools/ObjectPooling.h"
#include "toolkit/pools/PoolerManager.h"
#include "ui/GuiManager.h"

namespace hop {

void ShootingWeapon::Describe(Schema<ShootingWeapon>& schema) {
    schema.Extends<Weapon>();
    schema.Field("_poolerObject", &ShootingWeapon::_poolerObject);
    schema.Field("_point", &ShootingWeapon::_point).Required();
}

void ShootingWeapon::WeaponAttack() {
    Projectile* projectile = TakeProjectile();
    if (!projectile) return;
    SceneObject& shot = projectile->Object();
    shot.SetParent(nullptr);
    shot.SetPosition(_point->Position());
    // A reused shot may come from where it last burst; without this it could be drawn sliding from
    // there to the muzzle.
    shot.SkipInterpolation();
    // Arming comes before activation, so the shot does not go live with an earlier flight's
    // damage, direction or kill callback.
    projectile->Init(Dmg(), Aim(), KillCallback());
    shot.SetActive(true);
}

Vector3 ShootingWeapon::Aim() const {
    if (!_playerWeapon) return _point->Forward();
    const Collider* target = _playerWeapon->TargetCollider();
    // From a muzzle at (0, 1, 0) to a centre at (3, 1, 4) the aim is (0.6, 0, 0.8).
    return target ? Normalized(target->Bounds().Center - _point->Position()) : _playerWeapon->DirectionForward();
}

Projectile* ProjectileWeapon::TakeProjectile() const {
    return PoolerManager::Instance().Spawn<Projectile>(_poolerObject, true);
}

void BazokaAim::Describe(Schema<BazokaAim>& schema) {
    schema.Extends<ShootingWeapon>();
    schema.Field("_targetMask", &BazokaAim::_targetMask);
}

void BazokaAim::OnEnter() {
    GuiManager::Instance().ShowPointShoot(true);
}

void BazokaAim::OnExit() {
    Weapon::OnExit();
    // This also runs while the level is taken down, when the HUD may have gone first.
    if (GuiManager* gui = GuiManager::Existing()) gui->ShowPointShoot(false);
}

Projectile* BazokaAim::TakeProjectile() const {
    return ObjectPooling::GetObject<Projectile>(_poolerObject);
}

}  // namespace hop
