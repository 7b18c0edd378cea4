#pragma once

#include "engine/Core.h"

namespace hop {

class AIBrain;
class Animator;

/// How an enemy's actions and its weapon reach the animator on or below its object.
class AIAnimation : public Component {
public:
    void SetBool(std::string_view name, bool isActive);
    void SetTrigger(std::string_view name);

private:
    void OnStart() override;

    Ref<Animator> _anim;
};

/// What actions and decisions have in common: they belong to a brain, and hear their state come and go.
class AIStateMember : public Component {
public:
    static void Describe(Schema<AIStateMember>& schema) { schema.Field("Label", &AIStateMember::Label); }

    virtual void Initialization(AIBrain& brain);
    virtual void OnEnterState() {}
    virtual void OnExitState() {}

    std::string Label;  ///< For the author's eyes only.

protected:
    virtual void Initialization() {}
    /// The brain's target. Null without one, or without a brain.
    SceneObject* Target() const;

    Ref<AIBrain> _brain;
};

/// Something that an enemy does in a state.
class AIAction : public AIStateMember {
public:
    void Initialization(AIBrain& brain) final;
    virtual void PerformAction() = 0;

protected:
    void Initialization() override {}

    Ref<AIAnimation> _anim;
};

/// A question whose answer may end a state.
class AIDecision : public AIStateMember {
public:
    virtual bool Decide() = 0;

private:
    void OnStart() override { Initialization(); }
};

/// An answer whose state is left empty changes nothing.
struct AIStateDecision {
    static void Describe(Schema<AIStateDecision>& schema);

    Ref<AIDecision> Decision;
    std::string TrueState;
    std::string FalseState;
};

struct AIState {
    static void Describe(Schema<AIState>& schema);

    std::string Name;
    std::vector<Ref<AIAction>> Actions;
    std::vector<AIStateDecision> Decisions;
};

/// An enemy's state machine. Each physics step it performs the current state's actions, then asks its decisions in
/// order until one names another state.
class AIBrain : public Component {
public:
    static void Describe(Schema<AIBrain>& schema);

    /// An unknown name leaves the current state without entering another.
    void ChangeState(const std::string& nameState);
    void SetIdleState() { ChangeState("Idle"); }
    /// Puts the enemy back where it started, idle and without a target.
    void ResetDestination();
    void SetTarget(Collider* target);
    void SetTarget(SceneObject* target);

    /// Where it started.
    Vector3 PreviusPatrol() const { return _previusPatrol; }
    std::vector<AIAction*> GetAttachedActions() const { return Object().GetAllInChildren<AIAction>(); }
    std::vector<AIDecision*> GetAttachedDecisions() const { return Object().GetAllInChildren<AIDecision>(); }

    std::vector<AIState> States;  ///< It starts in the first, without entering it.
    Ref<SceneObject> Target;
    const AIState* CurrentState = nullptr;
    Ref<AIAnimation> Anim;
    std::string NameCurrentState;  ///< Empty until the first change of state.

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void InitState();
    void OnEnterState() { TellMembers(&AIStateMember::OnEnterState); }
    void OnExitState() { TellMembers(&AIStateMember::OnExitState); }
    void TellMembers(void (AIStateMember::*handler)()) const;

    Vector3 _previusPatrol;
};

/// Turns a brain's model towards its target, or else towards its home.
class AIOrientation : public Component {
public:
    static void Describe(Schema<AIOrientation>& schema);

private:
    void OnStart() override { _brain = Get<AIBrain>(); }
    void OnFrame() override;

    float _speedRotate = 0;  ///< Share of the remaining turn per second.
    Ref<SceneObject> _model;
    Ref<AIBrain> _brain;
};

}  // namespace hop
