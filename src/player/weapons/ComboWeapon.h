#pragma once

#include <vector>

#include "player/ModelManager.h"
#include "player/weapons/Inventory.h"

namespace hop {

class PlayerWeapon;
class Weapon;
struct WeaponDataAsset;

/// One visible part of a weapon, and where a character holds it.
struct WeaponInit {
    static void Describe(Schema<WeaponInit>& schema);

    hop::WeaponPositionType WeaponPositionType = hop::WeaponPositionType::Bazooka;
    Ref<SceneObject> Model;
};

/// A weapon of the player's: the steps of its combo, and the parts that the character holds. It decides which step
/// comes next, and when the combo pauses or starts over.
class ComboWeapon : public Inventory {
public:
    static void Describe(Schema<ComboWeapon>& schema);

    void Initialization(PlayerWeapon& player);
    /// Hands the parts over to the model's mounts. They still show and go with this weapon.
    void MountOn(const ModelManager& model);

    /// A step is under way, or the pause after a combo.
    bool IsUse() const;
    void Attack();
    void OnHit();
    void EndAttack();

    std::vector<WeaponInit> WeaponModelInit;
    std::vector<Ref<Weapon>> weaponList;
    float DelayBetween = 0.5f;    ///< The pause at an attack speed of 1, counted from the start of the last step.
    float ComboResetTime = 1.5f;  ///< So long after a step's start the combo begins anew.
    Asset<WeaponDataAsset> WeaponData;

private:
    void OnEnable() override { ShowParts(true); }
    void OnDisable() override { ShowParts(false); }
    void OnDestroy() override;
    void OnFrame() override;

    void ShowParts(bool isShown);
    float AttackSpeed() const;
    void AdvanceCombo();
    void ResetCombo();

    int _currentComboIndex = 0;
    float _comboTimer = 0;
    bool _isComboActive = false;
    Ref<Weapon> _currentWeapon;
    Ref<PlayerWeapon> _player;
    bool _isDelayBetweenAttack = false;
    float _delayBetweenAttack = 0;
};

}  // namespace hop
