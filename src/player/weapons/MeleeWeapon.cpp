/*
 * Finds the colliders in reach of a swing and hurts those that carry Health. An attack plays its
 * sound, gathers targets with a box or a sphere, shakes the camera if there are some, and strikes
 * them one by one; the cone's angle is tested only in that last stage. The buffer of colliders is
 * kept between swings, and the list of targets is a view into it, good until the next search.
 */
#include "player/weapons/MeleeWeapon.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/events/GameEvents.h"
#include "player/BattleManager.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "player/weapons/PlayerWeapon.h"
#include "toolkit/sound/PlaySound.h"

namespace hop {
namespace {

constexpr size_t kFirstRoom = 16;
constexpr float kShakeDistance = 10;

}  // namespace

void MeleeWeapon::Describe(Schema<MeleeWeapon>& schema) {
    schema.Extends<Weapon>();
    schema.Field("_detectType", &MeleeWeapon::_detectType);
    schema.Field("_radius", &MeleeWeapon::_radius);
    schema.Field("_angle", &MeleeWeapon::_angle);
    schema.Field("_hitBoxCollider", &MeleeWeapon::_hitBoxCollider);
    schema.Field("_offSetCollider", &MeleeWeapon::_offSetCollider);
    schema.Field("_targetMask", &MeleeWeapon::_targetMask).Required();
    schema.Field("_soundAttack", &MeleeWeapon::_soundAttack);
    schema.Field("_shakeIntensity", &MeleeWeapon::_shakeIntensity);
    schema.Field("_shakeDuration", &MeleeWeapon::_shakeDuration);
    schema.Operation("TargetTakeDamage", &MeleeWeapon::TargetTakeDamage);
}

void MeleeWeapon::Initialization(PlayerWeapon& playerWeapon, ComboWeapon& comboWeapon) {
    Weapon::Initialization(playerWeapon, comboWeapon);
    // Null when the player's object has no PlayerController; TargetTakeDamage then stops before it
    // searches.
    _player = playerWeapon.Get<PlayerController>();
}

void MeleeWeapon::WeaponAttack() {
    if (_soundAttack) _soundAttack->Play();
    TargetTakeDamage();
}

void MeleeWeapon::TargetTakeDamage() {
    if (!_player) {
        Log::Info("Not Weapon");
        return;
    }
    const auto targets = FindTargets();
    if (targets.empty()) return;
    EventCameraShake::Trigger(_player->Object().Position(), kShakeDistance, _shakeIntensity, _shakeDuration);
    // A kill may level the player up and destroy this weapon. It lasts out the frame, and so finishes its swing.
    for (const Collider* target : targets) Strike(*target);
}

std::span<Collider*> MeleeWeapon::FindTargets() {
    // Whatever is in reach counts, however much: the room grows until a query leaves some of it free.
    for (;;) {
        const std::span<Collider*> found = Query(_found);
        // A full buffer may have cut the result short, so only a partly filled one is accepted.
        // The empty first buffer fails this test and grows to 16; 16 hits then lead to another
        // query with room for 32.
        if (found.size() < _found.size()) return found;
        _found.resize(std::max(kFirstRoom, 2 * _found.size()));
    }
}

std::span<Collider*> MeleeWeapon::Query(std::span<Collider*> room) const {
    const Vector3 feet = _player->Object().Position();
    if (_detectType == DetectType::Cone) return Physics::OverlapSphere(feet, _radius, room, _targetMask);
    const Quaternion facing = _player->ModelParent()->Rotation();
    // The offset turns with the model, so the box keeps its place relative to the character
    // whichever way it faces.
    return Physics::OverlapBox(feet + facing * _offSetCollider, _hitBoxCollider, facing, room, _targetMask);
}

void MeleeWeapon::Strike(const Collider& target) {
    const Vector3 direction = Normalized(target.Object().Position() - _player->Object().Position());
    const float offCentre = Angle(Flat(direction), _playerWeapon->DirectionForward());
    // An opening of 90 reaches less than 45 to either side; a target at exactly 45 is spared.
    if (_detectType == DetectType::Cone && offCentre >= _angle / 2) return;
    auto* health = target.Get<Health>();
    if (!health) return;

    if (const RecycleObject* burst = BattleManager::Instance().SpawmBloodExplosion()) {
        burst->Object().SetPosition(target.Bounds().Center);
    }
    health->TakeDamage(Dmg(), direction, KillCallback());
}

}  // namespace hop
