#pragma once

#include "enemies/brain/AIBrain.h"

namespace hop {

class NavAgent;

/// Base of the actions that steer the agent on the brain's object.
class AIAgentAction : public AIAction {
protected:
    void Initialization() override;
    void GoTo(Vector3 destination);

private:
    Ref<NavAgent> _agent;
};

/// Gives up the target and heads home.
class AIActionBackToPatrol : public AIAgentAction {
    void OnEnterState() override;
    void PerformAction() override {}
};

/// Runs after the target, and stops where it is when the state ends.
class AIActionPathFinding : public AIAgentAction {
    void PerformAction() override;
    void OnExitState() override { GoTo(Object().Position()); }

    Vector3 _destination;
};

class AIActionDoNothing : public AIAction {
    void PerformAction() override {}
};

/// Sets an animator bool, or fires a trigger, when the state begins.
class AIActionEnterAnim : public AIAction {
public:
    enum class NameEnterType { Bool, Trigger };

    static void Describe(Schema<AIActionEnterAnim>& schema);

    NameEnterType EnterType = NameEnterType::Bool;
    std::string AnimNameTrigger;
    bool IsActive = false;

private:
    void OnEnterState() override;
    void PerformAction() override {}
};

/// Fires an event when the state begins.
class AIActionEnterEvent : public AIAction {
public:
    static void Describe(Schema<AIActionEnterEvent>& schema);

    AuthoredEvent<> EnterEvent;

private:
    void OnEnterState() override { EnterEvent.Invoke(); }
    void PerformAction() override {}
};

}  // namespace hop
