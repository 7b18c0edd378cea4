/*
 * Runs an enemy's state machine and turns its model. OnStart hands the brain to the members of all
 * states, and each physics step then performs actions and asks decisions, whose answers lead
 * through ChangeState. Actions, decisions and AIOrientation share the brain's Target and its
 * starting position. Members hear of a change of state through TellMembers.
 */
#include "enemies/brain/AIBrain.h"

#include "enemies/Placement.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "services/AppServicesUtil.h"

namespace hop {

void AIAnimation::OnStart() {
    _anim = Object().GetInChildren<Animator>();
}

void AIAnimation::SetBool(std::string_view name, bool isActive) {
    if (_anim) _anim->SetBool(name, isActive);
}

void AIAnimation::SetTrigger(std::string_view name) {
    if (_anim) _anim->SetTrigger(name);
}

void AIStateMember::Initialization(AIBrain& brain) {
    _brain = &brain;
}

SceneObject* AIStateMember::Target() const {
    return _brain ? _brain->Target.Get() : nullptr;
}

void AIAction::Initialization(AIBrain& brain) {
    // The brain and the animation are stored before the hook runs, so that overrides can use both.
    AIStateMember::Initialization(brain);
    _anim = brain.Anim;
    Initialization();
}

void AIStateDecision::Describe(Schema<AIStateDecision>& schema) {
    schema.Field("Decision", &AIStateDecision::Decision).Required();
    schema.Field("TrueState", &AIStateDecision::TrueState);
    schema.Field("FalseState", &AIStateDecision::FalseState);
}

void AIState::Describe(Schema<AIState>& schema) {
    schema.Field("Name", &AIState::Name).Required();
    schema.Field("Actions", &AIState::Actions);
    schema.Field("Decisions", &AIState::Decisions);
    // The brain calls its actions without a null check, so an empty entry has to be refused at
    // loading.
    schema.Check([](const AIState& state, const Value& value) {
        if (std::ranges::count(state.Actions, nullptr, &Ref<AIAction>::Get) > 0) value.Fail("an action is empty");
    });
}

void AIBrain::Describe(Schema<AIBrain>& schema) {
    schema.Field("States", &AIBrain::States);
    schema.Field("Target", &AIBrain::Target);
    schema.Operation("ChangeState", &AIBrain::ChangeState);
    schema.Operation("SetIdleState", &AIBrain::SetIdleState);
    schema.Operation("ResetDestination", &AIBrain::ResetDestination);
    // The cast picks one of the two SetTarget overloads.
    schema.Operation("SetTarget", static_cast<void (AIBrain::*)(SceneObject*)>(&AIBrain::SetTarget));
}

void AIBrain::OnStart() {
    // Must come before InitState, in which every action copies Anim.
    Anim = Get<AIAnimation>();
    _previusPatrol = Object().Position();
    InitState();
    // This points into States, so adding or removing states later could leave it dangling.
    if (!States.empty()) CurrentState = &States.front();
    if (!AppServicesUtil::Instance().IsShowEnemy()) Object().SetActive(false);
}

void AIBrain::InitState() {
    for (const AIState& state : States) {
        for (AIAction* action : state.Actions) action->Initialization(*this);
        // This only stores the brain; a decision's own hook runs from its OnStart.
        for (const AIStateDecision& entry : state.Decisions) entry.Decision->Initialization(*this);
    }
}

void AIBrain::OnPhysicsStep() {
    if (!CurrentState) return;
    for (AIAction* action : CurrentState->Actions) action->PerformAction();
    // CurrentState is read again here, so if an action has just changed it, the new state's
    // decisions are asked.
    for (const AIStateDecision& entry : CurrentState->Decisions) {
        const std::string& next = entry.Decision->Decide() ? entry.TrueState : entry.FalseState;
        // With TrueState "Chase" and FalseState empty, a yes goes to "Chase" and a no passes to
        // the next decision. Returning keeps the old state's remaining decisions from changing the
        // state again.
        if (!next.empty()) return ChangeState(next);
    }
}

void AIBrain::ChangeState(const std::string& nameState) {
    // Comes before the lookup, while CurrentState is still the old one. Naming the current state
    // therefore leaves and enters it afresh, which restarts an AIDecisionExitTime.
    OnExitState();
    const auto state = std::ranges::find(States, nameState, &AIState::Name);
    if (state == States.end()) return;
    CurrentState = &*state;
    OnEnterState();
    NameCurrentState = nameState;
}

void AIBrain::TellMembers(void (AIStateMember::*handler)()) const {
    // The copy keeps both loops on one state even if a handler changes CurrentState.
    const AIState* state = CurrentState;
    if (!state) return;
    for (AIAction* action : state->Actions) (action->*handler)();
    for (const AIStateDecision& entry : state->Decisions) (*entry.Decision.*handler)();
}

void AIBrain::ResetDestination() {
    // The move comes first because AIActionPathFinding, on leaving its state, sends the agent to
    // wherever the object then is. The target is cleared before "Idle" is entered, so its members
    // see none.
    PlaceEnemy(Object(), _previusPatrol);
    Target = nullptr;
    SetIdleState();
}

void AIBrain::SetTarget(Collider* target) {
    Target = target ? &target->Object() : nullptr;
}

void AIBrain::SetTarget(SceneObject* target) {
    Log::Error("SetTarget - {}", target ? target->Name() : "");
    Target = target;
}

void AIOrientation::Describe(Schema<AIOrientation>& schema) {
    schema.Field("_speedRotate", &AIOrientation::_speedRotate);
    schema.Field("_model", &AIOrientation::_model);
}

void AIOrientation::OnFrame() {
    if (!_brain || !_model) return;
    const Vector3 aim = _brain->Target ? _brain->Target->Position() : _brain->PreviusPatrol();
    const Vector3 direction = Flat(Normalized(aim - Object().Position()));
    // Directly above or below the aim there is no heading to turn to, so the model keeps its
    // rotation.
    if (IsZero(direction)) return;
    // A speed of 5 and a frame of 0.02 seconds cover a tenth of the remaining turn.
    _model->SetRotation(Lerp(_model->Rotation(), LookRotation(direction), _speedRotate * Time::Delta()));
}

}  // namespace hop
