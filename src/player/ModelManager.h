#pragma once

#include <map>
#include <vector>

#include "engine/Core.h"

namespace hop {

class ParticleSystem;
class RecycleObject;

enum class WeaponPositionType { Bazooka, MeleeWeapon };

/// Where a model holds one kind of weapon.
struct TransformWeaponType {
    static void Describe(Schema<TransformWeaponType>& schema);

    hop::WeaponPositionType WeaponPositionType = hop::WeaponPositionType::Bazooka;
    Ref<SceneObject> TransformWeapon;
};

/// The gear, the weapon mounts and the detachable head of a character's model.
class ModelManager : public Component {
public:
    static void Describe(Schema<ModelManager>& schema);

    /// The model's own object when it has no such mount.
    SceneObject& PointWeapon(WeaponPositionType weaponPositionType) const;
    void ShowGlider(bool isShow);
    void ShowJetpack(bool isShow);
    void ShowShield(bool isShow, bool isPlaySound);
    /// Sends the head flying.
    void OnDead();
    void EquipWeapon();
    void EquipKey();

    Ref<SceneObject> Weapon;

private:
    void OnCreate() override;

    Ref<SceneObject> _jetpack;
    Ref<SceneObject> _glider;
    Template<RecycleObject> _headTemplates;
    Ref<SceneObject> _pointSpawnHead;
    Ref<ParticleSystem> _shield;
    std::vector<TransformWeaponType> _arrTransformWeapon;
    std::map<WeaponPositionType, Ref<SceneObject>> _dictTransformWeapon;
};

}  // namespace hop
