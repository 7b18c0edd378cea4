/*
 * Carries an enemy's blow from the order to the wound. `AIHandleWeapon` makes the weapon at its
 * mount and passes uses on to it; the weapon starts the animation and two countdowns, one to the
 * blow and one to the next use. When the first runs out, the melee kind looks for a victim in a
 * box and hurts it. A kill travels back through the holder to whoever set `ActionKill`.
 */
#include "enemies/trees/AIWeapon.h"

#include "enemies/brain/AIBrain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/BattleManager.h"
#include "player/Health.h"
#include "toolkit/Countdown.h"
#include "toolkit/sound/PlaySound.h"

namespace hop {

void AIWeapon::Describe(Schema<AIWeapon>& schema) {
    schema.Extends<Inventory>();
    schema.Field("_delayBetweenUse", &AIWeapon::_delayBetweenUse).Within(0);
    schema.Field("_delayAttack", &AIWeapon::_delayAttack).Within(0);
    schema.Field("WeaponPositionType", &AIWeapon::WeaponPositionType);
    schema.Field("WeaponType", &AIWeapon::WeaponType);
    schema.Field("Dmg", &AIWeapon::Dmg);
    schema.Field("NameAttackTrigger", &AIWeapon::NameAttackTrigger);
    schema.Field("IsAutoAttack", &AIWeapon::IsAutoAttack);
}

void AIWeapon::Initialization(AIHandleWeapon& weapon) {
    _handleWeapon = &weapon;
}

void AIWeapon::UseWeapon(Vector3 destination) {
    if (_isUse) return;
    if (_handleWeapon) {
        Log::Info("Play Attack");
        _handleWeapon->PlayAnim(NameAttackTrigger);
    }
    _destination = destination;
    _delay = _delayBetweenUse;
    _delayAttackTrigger = _delayAttack;
    // `_isUse` refuses further uses and `_isHit` marks a blow still to land. With `_delayAttack`
    // 0.5 and `_delayBetweenUse` 2, the blow falls half a second after the use, and the next use
    // is taken after 2 seconds.
    _isUse = true;
    _isHit = true;
}

void AIWeapon::OnFrame() {
    if (_isUse && CountDown(_delay)) _isUse = false;
    // The destination is the one given at the use, so a target that moves meanwhile does not
    // change it.
    if (!_isHit || !CountDown(_delayAttackTrigger)) return;
    WeaponAttack(_destination);
    _isHit = false;
}

// The pending blow is dropped and the cooldown with it, so the weapon can be used again at once.
void AIWeapon::ForceStop() {
    _isUse = false;
    _isHit = false;
    _delay = 0;
    _delayAttackTrigger = 0;
}

void AIMeleeWeapon::Describe(Schema<AIMeleeWeapon>& schema) {
    schema.Extends<AIWeapon>();
    schema.Field("_hitBoxCollider", &AIMeleeWeapon::_hitBoxCollider);
    schema.Field("_offSetCollider", &AIMeleeWeapon::_offSetCollider);
    schema.Field("_targetMask", &AIMeleeWeapon::_targetMask).Required();
    schema.Field("_soundAttack", &AIMeleeWeapon::_soundAttack);
}

void AIMeleeWeapon::WeaponAttack(Vector3 /*destination*/) {
    // The sound belongs to the swing and plays even if nobody is hit.
    if (_soundAttack) _soundAttack->Play();
    if (!_handleWeapon) return Log::Info("Not Weapon");
    const Collider* victim = FindVictim();
    if (!victim) return;

    if (const RecycleObject* burst = BattleManager::Instance().SpawmBloodPlayerExplosion()) {
        burst->Object().SetPosition(victim->Bounds().Center);
    }
    // `FindVictim` returns only colliders with a `Health`, so it is not tested again. The two
    // damages add up: a weapon of 10 held by an enemy of 5 deals 15. The direction runs from the
    // weapon to the victim.
    victim->Get<Health>()->TakeDamage(Dmg + _handleWeapon->Damage(),
                                      Normalized(victim->Object().Position() - Object().Position()),
                                      [this] { _handleWeapon->ActionKillTarget(); });
}

Collider* AIMeleeWeapon::FindVictim() const {
    const SceneObject& holder = _handleWeapon->Object();
    // The offset turns with the holder. For a holder at (5, 0, 0) that faces along x, an offset of
    // (0, 1, 1) puts the centre at (6, 1, 0).
    const Vector3 center = holder.Position() + holder.Rotation() * _offSetCollider;
    // There is room for 16 colliders. The first one found with a `Health` is taken, which need not
    // be the nearest.
    std::array<Collider*, 16> room{};
    for (Collider* collider : Physics::OverlapBox(center, _hitBoxCollider, holder.Rotation(), room, _targetMask)) {
        if (collider->Get<Health>()) return collider;
    }
    return nullptr;
}

void AIHandleWeapon::Describe(Schema<AIHandleWeapon>& schema) {
    schema.Field("_intiWeapon", &AIHandleWeapon::_intiWeapon);
    schema.Field("_pointTarget", &AIHandleWeapon::_pointTarget).Required();
    schema.Field("_damage", &AIHandleWeapon::_damage);
    schema.Operation("UseWeapon", &AIHandleWeapon::UseWeapon);
    schema.Operation("ForceStop", &AIHandleWeapon::ForceStop);
}

void AIHandleWeapon::OnStart() {
    _anim = Get<AIAnimation>();
    // An enemy may have no weapon; uses and stops then do nothing.
    if (!_intiWeapon) return;
    _currentWeapon = &_intiWeapon.Instantiate(_pointTarget);
    // This gives the weapon its way back to the holder, which it needs for the animation, the
    // added damage and the report of a kill.
    _currentWeapon->Initialization(*this);
}

void AIHandleWeapon::UseWeapon(Vector3 destination) {
    if (_currentWeapon) _currentWeapon->UseWeapon(destination);
}

void AIHandleWeapon::ForceStop() {
    if (_currentWeapon) _currentWeapon->ForceStop();
}

void AIHandleWeapon::PlayAnim(std::string_view nameTrigger) {
    if (_anim) _anim->SetTrigger(nameTrigger);
}

void AIHandleWeapon::ActionKillTarget() const {
    // The callback stays empty unless someone has set it.
    if (ActionKill) ActionKill();
}

}  // namespace hop
