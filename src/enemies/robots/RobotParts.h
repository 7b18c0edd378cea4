#pragma once

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class Animator;
class BotController;
class BoxCollider;
class NavAgent;

/// An area attack: a warning on the ground, then the blast.
class ExplosionSkill : public Component {
public:
    static void Describe(Schema<ExplosionSkill>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { ShowBlast(false); }
    void ShowBlast(bool isBlast);

    Ref<SceneObject> _rangeWarning;
    Ref<SceneObject> _rangeAttack;
    float _delayAttack = 0;
};

/// Throws area attacks at a player who is in its robot's zone.
class BotAttack : public Component {
public:
    static void Describe(Schema<BotAttack>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    PoolerObject<ExplosionSkill> _poolerSkill;
    float _delayUseSkill = 0;  ///< Between two throws.
    float _delayAttack = 0;
    Ref<BotController> _botController;
};

/// Makes a robot's weapon dangerous for the length of one swing.
class BotEventAttack : public Component {
public:
    static void Describe(Schema<BotEventAttack>& schema);

    void Attack();

    Ref<SceneObject> Weapon;

private:
    void OnCreate() override { Disarm(); }
    void OnDisable() override { Disarm(); }
    void Disarm();

    Ref<BoxCollider> _hitBox;
};

/// A robot's life counted in hits, shown by the width of a bar.
class BotDamageCount : public Component {
public:
    static void Describe(Schema<BotDamageCount>& schema);

    void TakeDamage();

    Ref<SceneObject> FillHp;

private:
    void OnCreate() override;
    void OnStart() override { FillHp->SetLocalScale(Vector3(1)); }

    int _attackCount = 0;  ///< Hits to kill.
    int _hitsLeft = 0;
    Ref<BotController> _botController;
};

/// Keeps a robot's model and its agent in step, and tells the animator which way it is going.
class PimAnimationSynchronizer : public Component {
public:
    static void Describe(Schema<PimAnimationSynchronizer>& schema);

    void SetForwardMultiplier(float multiplier) { m_ForwardParameterMultiplier = multiplier; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_UseRootMotion = false;
    float m_StoppingDistance = 0.2f;
    float m_ForwardParameterMultiplier = 1;
    float m_ForwardDampingTime = 0.01f;
    Ref<Animator> m_Animator;
    Ref<NavAgent> _agent;
};

}  // namespace hop
