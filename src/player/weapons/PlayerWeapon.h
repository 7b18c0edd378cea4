#pragma once

#include "player/abilities/CharacterAbilities.h"

namespace hop {

class CharacterOrientation;
class ComboWeapon;
class RobotHealth;
struct EventButtonClick;
struct InventoryDataAsset;

/// Holds the player's one weapon, turns a press of the context button into an attack on the nearest target, and
/// passes the moments of that attack's animation on to the weapon.
class PlayerWeapon : public CharacterAbilities {
public:
    static void Describe(Schema<PlayerWeapon>& schema);

    // The weapon.

    /// Null while unarmed.
    ComboWeapon* Weapon() const;
    /// Equips a weapon level and saves the choice. One that is no `ComboWeapon` is ignored.
    void InitWeapon(const Asset<InventoryDataAsset>& weapon);
    /// Equips the saved choice.
    void RespawnWeapon();
    void ActiveWeapon();
    /// Both leave the player unarmed until the next equip; only `DisarmWeapon` tells the context button.
    void HideWeapon();
    virtual void DisarmWeapon();
    /// Counts a kill towards the weapon's next level.
    void IncreaseExp();

    // The character's share in an attack. Without `CharacterData` each stat is 1.

    /// The attack speed stat.
    float DelayBetweenUse() const;
    float Damage() const;
    /// How many steps a combo may have; a fraction counts as a whole one.
    float ComboIndex() const;
    Vector3 DirectionForward() const;
    /// What the last attack was aimed at, or null.
    Collider* TargetCollider() const { return _targetCollider; }
    void InitTarget(RobotHealth* /*healthTarget*/) {}

    // An attack, from start to end.

    void UseWeapon();
    void PlayAnim(int indexAnim, float speed);
    void OnHit();
    void EndWeapon();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnEvent(const EventButtonClick& event);

    void FaceNearestTarget(float radius);
    void ResetContextButton();

    Ref<ComboWeapon> _weapon;
    LayerMask _targetMask;
    Ref<CharacterOrientation> _orientation;
    Asset<InventoryDataAsset> _inventoryAsset;
    Ref<Collider> _targetCollider;
};

}  // namespace hop
