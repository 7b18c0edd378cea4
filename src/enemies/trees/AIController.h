#pragma once

#include "engine/Core.h"

namespace hop {

class AIHandleWeapon;
class Animator;
class BehaviorTree;
class ChasingEnemies;
struct EventPauseEnemies;

/// Ticks an enemy's behaviour tree, except while the enemies are paused, and feeds it the variables "Target",
/// "Patrol", "PointInit" and "IsPause", and knock-backs.
class AIController : public Component {
public:
    static void Describe(Schema<AIController>& schema);

    void SetChasing(ChasingEnemies* chasing);
    SceneObject* Target() const;
    void SetTarget(SceneObject* target);

    void Knockback(Vector3 direction);
    /// Calls off a blow that is on its way.
    void ResetBehavior();
    /// An aid for authors: logs whether the enemy stands on the navigation mesh, and moves it there.
    void CheckOnNavmesh();

    bool IsPause = false;
    std::vector<Ref<SceneObject>> Patrol;
    Ref<SceneObject> PointInit;  ///< The first patrol point.
    Vector3 NearPoint;           ///< Where `CheckOnNavmesh` put it.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(const EventPauseEnemies& event);
    void DrawPatrolPoints();
    void ActionKill();

    Ref<ChasingEnemies> _chasing;
    bool _isAutoResetChasingInActive = false;
    bool _isRandomPointPatrol = false;
    float _rangePatrol = 2;
    bool _isUpdateTick = false;
    float _tickTime = 0.2f;

    float _delayTick = 0;
    Ref<AIHandleWeapon> _aiHandleWeapon;
    Ref<BehaviorTree> _behaviorTree;
    Ref<Animator> _anim;
};

/// Times an enemy's skill. Its tree reads the variable "IsSkillActive".
class AISkillManager : public Component {
public:
    static void Describe(Schema<AISkillManager>& schema);

    void UseSkill();

    bool IsSkillActive = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    float _skillTime = 15;
    float _skillCooldown = 0;
};

}  // namespace hop
