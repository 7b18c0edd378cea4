/*
 * Equips one weapon under the character's model and leads attacks through it. A press of the punch
 * button only changes the player's state; UseWeapon, a separate call, picks the target, turns
 * towards it and starts the combo step, which calls back into PlayAnim. OnHit and EndWeapon then
 * pass their moments on to the same weapon. The weapon can vanish between these calls, so they go
 * through Weapon() first. The saved ID outlives the weapon, which lets RespawnWeapon bring it
 * back.
 */
#include "player/weapons/PlayerWeapon.h"

#include <array>

#include "engine/physics/Physics.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/data/StatCatalog.h"
#include "player/AnimState.h"
#include "player/CharacterData.h"
#include "player/PlayerController.h"
#include "player/PlayerMultiTask.h"
#include "player/abilities/CharacterOrientation.h"
#include "player/weapons/ComboWeapon.h"
#include "toolkit/ButtonAction.h"
#include "toolkit/Common.h"

namespace hop {
namespace {

constexpr float kFirstEquipDelay = 0.5f;
constexpr size_t kMostTargets = 5;

}  // namespace

void PlayerWeapon::Describe(Schema<PlayerWeapon>& schema) {
    schema.Extends<CharacterAbilities>();
    schema.Field("_targetMask", &PlayerWeapon::_targetMask).Required();
    schema.Operation("RespawnWeapon", &PlayerWeapon::RespawnWeapon);
    schema.Operation("HideWeapon", &PlayerWeapon::HideWeapon);
    schema.Operation("DisarmWeapon", &PlayerWeapon::DisarmWeapon);
}

void PlayerWeapon::OnEnable() {
    Listen(&PlayerWeapon::OnEvent);
}

void PlayerWeapon::OnStart() {
    _orientation = Get<CharacterOrientation>();
    Start(Common::OnDelayFunc([this] { RespawnWeapon(); }, kFirstEquipDelay));
}

// The handle may still point at a weapon whose object has been destroyed, as after HideWeapon;
// that counts as unarmed.
ComboWeapon* PlayerWeapon::Weapon() const {
    return _weapon && !_weapon->Object().IsDestroyed() ? _weapon.Get() : nullptr;
}

void PlayerWeapon::InitWeapon(const Asset<InventoryDataAsset>& weapon) {
    // Checked before anything changes, so an unusable asset leaves the current weapon and the
    // saved choice as they were.
    if (!weapon || !weapon->Inventory || !weapon->Inventory.Object().Get<ComboWeapon>()) return;
    if (Weapon()) _weapon->Object().Destroy();
    Store::SetInt(KeyPref::KEY_WEAPON_ID_USE, weapon->ID);
    _inventoryAsset = weapon;

    const ModelManager* model = _player ? _player->Model() : nullptr;
    // Without a model nothing is put in hand, but the choice is already saved, so a later
    // RespawnWeapon can equip it.
    if (!model) return;
    SceneObject& holder = model->Object();
    _weapon = weapon->Inventory.Instantiate(holder.Position(), holder.Rotation(), &holder).Get<ComboWeapon>();
    _weapon->WeaponData = weapon->WeaponData;
    _weapon->MountOn(*model);
    _weapon->Initialization(*this);
    ActiveWeapon();
    ResetContextButton();
}

void PlayerWeapon::RespawnWeapon() {
    InitWeapon(DataManager::Instance().GetInventoryDataAsset(Store::GetInt(KeyPref::KEY_WEAPON_ID_USE)));
}

void PlayerWeapon::ActiveWeapon() {
    if (Weapon()) _weapon->Object().SetActive(true);
}

void PlayerWeapon::HideWeapon() {
    if (!Weapon()) return;
    _weapon->Object().Destroy();
    if (_player->Anim()) _player->Anim()->SetBazooka(false);
}

void PlayerWeapon::DisarmWeapon() {
    if (!Weapon()) return;
    _weapon->Object().Destroy();
    _weapon = nullptr;
    ResetContextButton();
}

void PlayerWeapon::ResetContextButton() {
    if (auto* button = Get<PlayerMultiTask>()) button->ChangeToNormal();
}

void PlayerWeapon::IncreaseExp() {
    // The asset stays set after the weapon is gone, so a late kill still counts for it. The count
    // stops at its maximum instead of wrapping round.
    if (_inventoryAsset) _inventoryAsset->SetProgressUpgrade(SaturatingAdd(_inventoryAsset->ProgressUpgrade(), 1));
}

float PlayerWeapon::DelayBetweenUse() const {
    return _characterData ? _characterData->GetStat(StatType::SpeedAttack) : 1;
}

float PlayerWeapon::Damage() const {
    return _characterData ? _characterData->GetStatDamage() : 1;
}

float PlayerWeapon::ComboIndex() const {
    return _characterData ? _characterData->GetStat(StatType::Combo) : 1;
}

Vector3 PlayerWeapon::DirectionForward() const {
    return _player->ModelParent()->Forward();
}

void PlayerWeapon::OnEvent(const EventButtonClick& event) {
    if (!Weapon() || event.BtnType != ButtonType::Punch) return;
    if (_player->IsLockControl || _player->ForceEnviroment().y > 0 || _player->IsDead()) return;
    // Busy includes the pause after a combo, so a press during it is dropped and not queued.
    const bool isBusy = _weapon->IsUse();
    Log::Info("start attack {}", isBusy ? "True" : "False");
    if (!isBusy) _player->ChangeState(_player->_onAttackState());
}

void PlayerWeapon::UseWeapon() {
    if (!Weapon()) return;
    // The target must be chosen before the attack, because a shooting step aims at TargetCollider.
    // Without weapon data the radius is 0.
    FaceNearestTarget(_weapon->WeaponData ? _weapon->WeaponData->Radius : 0);
    _weapon->Attack();
}

void PlayerWeapon::FaceNearestTarget(float radius) {
    const Vector3 here = Object().Position();
    std::array<Collider*, kMostTargets> room{};
    const auto found = Physics::OverlapSphere(here, radius, room, _targetMask);
    const auto way = [&](const Collider* target) { return target->Object().Position() - here; };
    // Squared lengths give the same order as real ones: offsets of (3, 0, 4) and (0, 0, 6) yield
    // 25 and 36, so the first wins. At most kMostTargets colliders are compared.
    const auto nearest = std::ranges::min_element(found, {}, [&](const Collider* c) { return SquaredLength(way(c)); });

    // An empty search clears the previous target, and the character is not turned.
    _targetCollider = nearest == found.end() ? nullptr : *nearest;
    if (_targetCollider && _orientation) _orientation->ForceDirection(Flat(Normalized(way(_targetCollider))));
}

void PlayerWeapon::PlayAnim(int indexAnim, float speed) {
    AnimState* anim = Weapon() ? _player->Anim() : nullptr;
    if (!anim) return;
    anim->SetFloat("StackIndex", static_cast<float>(indexAnim));
    anim->SetState(PlayerAnimState::attack);
    anim->BoolState(PlayerAnimBoolState::IsLock, true);
    anim->SetSpeed(speed);
}

void PlayerWeapon::OnHit() {
    if (Weapon()) _weapon->OnHit();
}

void PlayerWeapon::EndWeapon() {
    if (Weapon()) _weapon->EndAttack();
}

}  // namespace hop
