/*
 * Switches a model's gear, tells where a weapon is held, and throws a pooled head at death.
 * OnCreate sets the gear to its starting state and turns the authored mounts into the table that
 * PointWeapon searches; before that, PointWeapon can only give the model's own object. EquipWeapon
 * stores its choice in Pref, where OnCreate reads it for the next model.
 */
#include "player/ModelManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Pref.h"
#include "toolkit/Switching.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {
namespace {

// The impulse that throws the head.
constexpr float kHeadSpread = 2;
// The lift is drawn between 5 and 7.5, so the head is thrown upwards every time, while the
// sideways parts can go either way.
constexpr float kHeadLeastLift = 5;
constexpr float kHeadMostLift = 7.5f;

}  // namespace

void TransformWeaponType::Describe(Schema<TransformWeaponType>& schema) {
    schema.Field("WeaponPositionType", &TransformWeaponType::WeaponPositionType);
    schema.Field("TransformWeapon", &TransformWeaponType::TransformWeapon);
}

void ModelManager::Describe(Schema<ModelManager>& schema) {
    schema.Field("Weapon", &ModelManager::Weapon);
    schema.Field("_jetpack", &ModelManager::_jetpack);
    schema.Field("_glider", &ModelManager::_glider);
    schema.Field("_headTemplates", &ModelManager::_headTemplates);
    schema.Field("_pointSpawnHead", &ModelManager::_pointSpawnHead);
    schema.Field("_shield", &ModelManager::_shield);
    schema.Field("_arrTransformWeapon", &ModelManager::_arrTransformWeapon);
    schema.Operation("EquipWeapon", &ModelManager::EquipWeapon);
    schema.Operation("EquipKey", &ModelManager::EquipKey);
    schema.Operation("ShowJetpack", &ModelManager::ShowJetpack);
}

void ModelManager::OnCreate() {
    SetActive(Weapon, Pref::IsEquipWeapon());
    ShowJetpack(false);
    ShowShield(false, false);
    for (const TransformWeaponType& mount : _arrTransformWeapon) {
        // The first mount of a type wins: try_emplace ignores a later one with the same key.
        _dictTransformWeapon.try_emplace(mount.WeaponPositionType, mount.TransformWeapon);
    }
}

SceneObject& ModelManager::PointWeapon(WeaponPositionType weaponPositionType) const {
    const auto mount = _dictTransformWeapon.find(weaponPositionType);
    // A mount with an empty reference falls back just like a missing one, so the result can be
    // used without a check.
    return mount != _dictTransformWeapon.end() && mount->second ? *mount->second : Object();
}

void ModelManager::ShowGlider(bool isShow) {
    SetActive(_glider, isShow);
}

void ModelManager::ShowJetpack(bool isShow) {
    SetActive(_jetpack, isShow);
}

void ModelManager::ShowShield(bool isShow, bool isPlaySound) {
    if (!_shield) return;
    _shield->Object().SetActive(isShow);
    if (auto* hum = _shield->Get<AudioSource>(); hum && isShow) hum->SetMuted(isPlaySound);
}

void ModelManager::OnDead() {
    const RecycleObject* head = PoolerManager::Instance().Spawn(_headTemplates, true);
    if (!head) return;
    const SceneObject& neck = _pointSpawnHead ? *_pointSpawnHead : Object();
    head->Object().SetPose(neck.Position(), neck.Rotation());
    // Without this, a reused head could be drawn sliding over from where it last lay.
    head->Object().SkipInterpolation();

    auto* body = head->Get<RigidBody>();
    if (!body) return;
    Random& random = Random::Game();
    // A head from the pool may still have the speed of its last flight, which would add to the new
    // impulse.
    body->Velocity = {};
    body->AddImpulse({random.Range(-kHeadSpread, kHeadSpread), random.Range(kHeadLeastLift, kHeadMostLift),
                      random.Range(-kHeadSpread, kHeadSpread)});
}

void ModelManager::EquipWeapon() {
    SetActive(Weapon, true);
    Pref::SetIsEquipWeapon(true);
}

void ModelManager::EquipKey() {
    // Only the record changes; nothing on the model is switched.
    Pref::SetIsEquipKey(true);
}

}  // namespace hop
