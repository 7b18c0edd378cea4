#pragma once

#include "player/ModelManager.h"
#include "player/weapons/Inventory.h"

namespace hop {

class AIAnimation;
class AIHandleWeapon;
class PlaySound;

/// An enemy's weapon: a use starts the holder's animation, and the blow lands a moment later.
class AIWeapon : public Inventory {
public:
    static void Describe(Schema<AIWeapon>& schema);

    void Initialization(AIHandleWeapon& weapon);
    /// Ignored while the last use is cooling down.
    void UseWeapon(Vector3 destination);
    void ForceStop();

    hop::WeaponPositionType WeaponPositionType{};
    hop::WeaponType WeaponType{};
    float Dmg = 0;
    std::string NameAttackTrigger;
    bool IsAutoAttack = false;

protected:
    virtual void Initialization() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void WeaponAttack(Vector3 /*destination*/) {}

    Ref<AIHandleWeapon> _handleWeapon;

private:
    void OnEnable() override { OnEnter(); }
    void OnStart() override { Initialization(); }
    void OnFrame() override;
    void OnDisable() override { OnExit(); }

    float _delayBetweenUse = 0;
    float _delayAttack = 0;  ///< From the use to the blow.

    bool _isUse = false;
    bool _isHit = false;
    float _delay = 0;
    float _delayAttackTrigger = 0;
    Vector3 _destination;
};

/// Strikes one target in a box before its holder.
class AIMeleeWeapon : public AIWeapon {
public:
    static void Describe(Schema<AIMeleeWeapon>& schema);

private:
    void WeaponAttack(Vector3 destination) override;
    Collider* FindVictim() const;

    Vector3 _hitBoxCollider;  ///< Half its size.
    Vector3 _offSetCollider;  ///< Its centre, along the holder's axes.
    LayerMask _targetMask;
    Ref<PlaySound> _soundAttack;
};

/// Holds an enemy's weapon.
class AIHandleWeapon : public Component {
public:
    static void Describe(Schema<AIHandleWeapon>& schema);

    /// Added to the weapon's own.
    float Damage() const { return _damage; }

    void UseWeapon(Vector3 destination);
    void ForceStop();
    void PlayAnim(std::string_view nameTrigger);
    void ActionKillTarget() const;

    Action ActionKill;

private:
    void OnStart() override;

    Template<AIWeapon> _intiWeapon;
    Ref<SceneObject> _pointTarget;  ///< The mount.
    float _damage = 0;
    Ref<AIAnimation> _anim;
    Ref<AIWeapon> _currentWeapon;
};

}  // namespace hop
