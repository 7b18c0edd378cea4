#pragma once

#include <span>
#include <vector>

#include "player/weapons/Weapon.h"

namespace hop {

class PlayerController;
class PlaySound;

/// A swing, which hurts everything in a box before the character or in a cone around it.
class MeleeWeapon : public Weapon {
public:
    enum class DetectType { Box, Cone };

    static void Describe(Schema<MeleeWeapon>& schema);

    void Initialization(PlayerWeapon& playerWeapon, ComboWeapon& comboWeapon) override;
    void TargetTakeDamage();

private:
    using Weapon::Initialization;
    void WeaponAttack() override;

    std::span<Collider*> FindTargets();
    std::span<Collider*> Query(std::span<Collider*> room) const;
    void Strike(const Collider& target);

    DetectType _detectType = DetectType::Box;
    float _radius = 0;
    float _angle = 0;         ///< The cone's whole opening.
    Vector3 _hitBoxCollider;  ///< Half the box's size.
    Vector3 _offSetCollider;  ///< From the feet to the box's centre, as the model faces.
    LayerMask _targetMask;
    Ref<PlaySound> _soundAttack;
    float _shakeIntensity = 0.5f;
    float _shakeDuration = 0.5f;
    Ref<PlayerController> _player;
    std::vector<Collider*> _found;  ///< Kept from swing to swing, so that a swing allocates only to grow it.
};

}  // namespace hop
