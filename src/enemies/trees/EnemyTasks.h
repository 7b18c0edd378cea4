#pragma once

#include "engine/behaviour/Movement.h"

namespace hop {

/// Uses the enemy's weapon. Fails when the enemy is dead.
class AIActionAttack : public Task {
    TaskStatus OnUpdate() override;
};

/// Starts the enemy's skill. Fails when the enemy is dead.
class AIActionUseSkill : public Task {
    TaskStatus OnUpdate() override;
};

/// Runs after a target until it has caught up. Fails when the target is lost.
class AISeek : public Movement {
public:
    static void Describe(Schema<AISeek>& schema);

    /// Forgets what it was given to seek.
    void OnReset();

private:
    void OnBegin() override;
    TaskStatus OnUpdate() override;
    Vector3 Destination() const;

    Shared<Ref<SceneObject>> m_Target;
    Shared<Vector3> m_TargetPosition;
};

/// Slides the enemy away from a blow. The slide goes on between the tree's ticks.
class KnockbackTask : public Task {
public:
    static void Describe(Schema<KnockbackTask>& schema);

    Shared<bool> IsKnockedBack;
    Shared<Vector3> KnockbackDirection;
    Shared<float> knockbackDistance;
    float knockbackDuration = 0.3f;

private:
    void OnBegin() override;
    TaskStatus OnUpdate() override { return _isSliding ? TaskStatus::Running : TaskStatus::Success; }
    void OnEnd() override { EndSlide(); }
    void OnFrame() override;
    void EndSlide();

    Ref<NavAgent> agent;
    float timer = 0;
    Vector3 startPos;
    Vector3 targetPos;
    bool _isSliding = false;
};

}  // namespace hop
