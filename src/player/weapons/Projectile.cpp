/*
 * Carries a reusable shot from Init to its impact. Init arms it, each frame renews its velocity,
 * and contact with a target layer freezes it, hurts a collider that has Health, and bursts. The
 * object is switched off at the end and not destroyed, so Init must undo what the last impact did.
 * OnCreate has to run first, as the rigid body is used without a check.
 */
#include "player/weapons/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/events/GameEvents.h"
#include "player/Health.h"
#include "toolkit/Common.h"
#include "toolkit/Switching.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {
namespace {

constexpr float kShakeDistance = 10;
constexpr float kTrailFadeTime = 0.5f;

}  // namespace

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Extends<RecycleObject>();
    schema.Needs<RigidBody>();
    schema.Field("_speed", &Projectile::_speed);
    schema.Field("_targetMask", &Projectile::_targetMask).Required();
    schema.Field("_objExplosion", &Projectile::_objExplosion);
    schema.Field("_isShakeCamera", &Projectile::_isShakeCamera);
    schema.Field("_shakeIntensity", &Projectile::_shakeIntensity);
    schema.Field("_shakeDuration", &Projectile::_shakeDuration);
    schema.Field("_detached", &Projectile::_detached);
    schema.Field("_projectile", &Projectile::_projectile);
    schema.Field("_collider", &Projectile::_collider);
    schema.Field("IsDisable", &Projectile::IsDisable);
    schema.Field("_damage", &Projectile::_damage);
}

void Projectile::OnCreate() {
    _rg = Get<RigidBody>();
    if (!_collider) _collider = Get<Collider>();
}

void Projectile::Init(float damage, Vector3 direction, Action actionKill) {
    _damage = damage;
    _direction = direction;
    _actionKill = std::move(actionKill);
    // OnTriggerEnter passes the object's forward on as the direction of the hit, so the rotation
    // must match the flight.
    Object().SetRotation(LookRotation(direction));
    SetFlying(true);
}

void Projectile::SetFlying(bool isFlying) {
    _rg->Constraints = isFlying ? Constraints::None : Constraints::FreezeAll;
    SetActive(_projectile, isFlying);
    if (_collider) _collider->SetEnabled(isFlying);
}

void Projectile::OnFrame() {
    // Rewritten each frame, so other forces do not build up. After an impact the frozen
    // constraints hold the body still while this goes on.
    _rg->Velocity = _direction * _speed;
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (!_targetMask.Contains(other.Object().Layer())) return;
    // Switching the collider off first keeps the same flight from striking again while its trails
    // fade.
    SetFlying(false);
    if (auto* health = other.Get<Health>()) {
        if (_isShakeCamera) {
            EventCameraShake::Trigger(Object().Position(), kShakeDistance, _shakeIntensity, _shakeDuration);
        }
        health->TakeDamage(_damage, Object().Forward(), _actionKill);
    }
    Burst();
}

void Projectile::Burst() {
    for (ParticleSystem* trail : _detached) {
        if (trail) trail->Stop();
    }
    PoolerManager::Instance().SpawnAt(_objExplosion, Object().Position());
    if (IsDisable) {
        Object().SetActive(false);
    } else {
        // The object stays active for another half second with its body hidden, since switching it
        // off at once would cut the trails short.
        Start(Common::OnDelayFunc([this] { Object().SetActive(false); }, kTrailFadeTime));
    }
}

}  // namespace hop
