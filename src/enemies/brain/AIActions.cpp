/*
 * Supplies the actions that a brain's states run: steering the agent, setting the animator and
 * firing events. The steering ones share GoTo, which uses the agent fetched during initialization.
 */
#include "enemies/brain/AIActions.h"

#include "engine/navigation/NavAgent.h"

namespace hop {

// AIAction's setup stores the brain before it calls this, so _brain needs no check.
void AIAgentAction::Initialization() {
    _agent = _brain->Get<NavAgent>();
}

void AIAgentAction::GoTo(Vector3 destination) {
    // An enemy without an agent simply stays where it is.
    if (_agent) _agent->SetDestination(destination);
}

void AIActionBackToPatrol::OnEnterState() {
    if (!_brain) return;
    // Without a target, AIDecisionCheckTarget answers no and AIOrientation turns the model towards
    // home.
    _brain->Target = nullptr;
    GoTo(_brain->PreviusPatrol());
}

void AIActionPathFinding::PerformAction() {
    constexpr float kArrived = 0.5f;
    if (!Target() || Distance(Object().Position(), _destination) < kArrived) return;
    _destination = Target()->Position();
    GoTo(_destination);
}

void AIActionEnterAnim::Describe(Schema<AIActionEnterAnim>& schema) {
    schema.Extends<AIAction>();
    schema.Field("EnterType", &AIActionEnterAnim::EnterType);
    schema.Field("AnimNameTrigger", &AIActionEnterAnim::AnimNameTrigger);
    schema.Field("IsActive", &AIActionEnterAnim::IsActive);
}

void AIActionEnterAnim::OnEnterState() {
    if (!_anim) return;
    // IsActive matters only for a bool; a trigger ignores it.
    if (EnterType == NameEnterType::Bool) return _anim->SetBool(AnimNameTrigger, IsActive);
    Log::Info("Play {}", AnimNameTrigger);
    _anim->SetTrigger(AnimNameTrigger);
}

void AIActionEnterEvent::Describe(Schema<AIActionEnterEvent>& schema) {
    schema.Extends<AIAction>();
    schema.Field("EnterEvent", &AIActionEnterEvent::EnterEvent);
}

}  // namespace hop
