/*
 * Carries out what enemies do as steps of a behaviour tree: attacking, using a skill, seeking a
 * target and sliding back from a blow. Tasks reach the enemy through Actor(), and a missing
 * weapon, skill or agent is passed over. The slide moves in OnFrame, while OnUpdate just reports
 * whether it is still going, and EndSlide gives the agent back its freedom.
 */
#include "enemies/trees/EnemyTasks.h"

#include "enemies/trees/AIController.h"
#include "enemies/trees/AIWeapon.h"
#include "engine/navigation/NavAgent.h"
#include "player/Health.h"

namespace hop {
namespace {

// An enemy without Health counts as alive.
bool IsDead(const SceneObject& enemy) {
    const auto* health = enemy.Get<Health>();
    return health && health->IsDead();
}

}  // namespace

TaskStatus AIActionAttack::OnUpdate() {
    if (IsDead(Actor())) return TaskStatus::Failure;
    if (auto* holder = Actor().Get<AIHandleWeapon>()) holder->UseWeapon(Actor().Position());
    return TaskStatus::Success;
}

TaskStatus AIActionUseSkill::OnUpdate() {
    if (IsDead(Actor())) return TaskStatus::Failure;
    if (auto* skill = Actor().Get<AISkillManager>()) skill->UseSkill();
    return TaskStatus::Success;
}

void AISeek::Describe(Schema<AISeek>& schema) {
    schema.Extends<Movement>();
    schema.Field("m_Target", &AISeek::m_Target);
    schema.Field("m_TargetPosition", &AISeek::m_TargetPosition);
}

void AISeek::OnReset() {
    m_Target = {};
    m_TargetPosition = {};
}

void AISeek::OnBegin() {
    Movement::OnBegin();
    if (m_Target.Get(Tree())) SetDestination(Destination());
}

TaskStatus AISeek::OnUpdate() {
    // Arrival is tested first, so a target that vanishes once it has been reached still gives
    // success.
    if (HasArrived()) return TaskStatus::Success;
    if (!m_Target.Get(Tree())) return TaskStatus::Failure;
    SetDestination(Destination());
    return TaskStatus::Running;
}

Vector3 AISeek::Destination() const {
    const SceneObject* target = m_Target.Get(Tree());
    return target ? target->Position() : m_TargetPosition.Get(Tree());
}

void KnockbackTask::Describe(Schema<KnockbackTask>& schema) {
    schema.Extends<Task>();
    schema.Field("IsKnockedBack", &KnockbackTask::IsKnockedBack);
    schema.Field("KnockbackDirection", &KnockbackTask::KnockbackDirection);
    schema.Field("knockbackDistance", &KnockbackTask::knockbackDistance);
    schema.Field("knockbackDuration", &KnockbackTask::knockbackDuration);
}

void KnockbackTask::OnBegin() {
    startPos = Actor().Position();
    targetPos = startPos + Normalized(KnockbackDirection.Get(Tree())) * knockbackDistance.Get(Tree());
    timer = 0;
    _isSliding = true;
    IsKnockedBack.Set(Tree(), true);
    agent = Actor().Get<NavAgent>();
    if (!agent) return;
    // The agent is halted for the slide, since OnFrame sets the position itself.
    agent->SetDestination(startPos);
    agent->IsStopped = true;
}

void KnockbackTask::OnFrame() {
    constexpr float kShareUntilRecovery = 0.25f;
    if (!_isSliding) return;
    timer += Time::Delta();
    // A duration of 0 never reaches the division: progress is 1 at once.
    const float progress = timer < knockbackDuration ? timer / knockbackDuration : 1;
    Actor().SetPosition(Lerp(startPos, targetPos, progress));
    // With the default 0.3 s the variable turns false after about 0.075 s, well before the slide
    // ends.
    if (progress >= kShareUntilRecovery) Tree().SetVariable("IsKnockedBack", {false});
    if (progress >= 1) EndSlide();
}

void KnockbackTask::EndSlide() {
    // Both the last frame and OnEnd come here; the exchange lets just the first of them through.
    if (!std::exchange(_isSliding, false) || !agent) return;
    // A destination at the spot reached keeps the agent from walking back to startPos.
    agent->SetDestination(Actor().Position());
    agent->IsStopped = false;
}

}  // namespace hop
