#pragma once

#include "enemies/brain/AIBrain.h"

namespace hop {

/// Is there a target, and is it alive?
class AIDecisionCheckTarget : public AIDecision {
    bool Decide() override;
};

/// Is someone inside this object's trigger volume? Whoever enters becomes the brain's target.
class AIDecisionDetectTarget : public AIDecision {
public:
    static void Describe(Schema<AIDecisionDetectTarget>& schema);

private:
    bool Decide() override { return _isTrigger; }
    void OnTriggerEnter(Collider& other) override { Notice(other, true); }
    void OnTriggerExit(Collider& other) override { Notice(other, false); }
    void Notice(Collider& other, bool isInside);

    LayerMask _targetMask;
    bool _isTrigger = false;
};

/// Base of the decisions that compare the distance to a point with a limit. Equality counts as greater and as less.
class AIDistanceDecision : public AIDecision {
public:
    enum class CompareType { Equal, GreaterThan, LessThan };

    static void Describe(Schema<AIDistanceDecision>& schema);

protected:
    explicit AIDistanceDecision(float distance) : _distance(distance) {}
    bool Compare(Vector3 point) const;

private:
    float _distance;
    CompareType _compareType = CompareType::Equal;
};

/// How far is the target?
class AIDecisionDistance : public AIDistanceDecision {
public:
    AIDecisionDistance() : AIDistanceDecision(0) {}

private:
    bool Decide() override { return Target() && Compare(Target()->Position()); }
};

/// How far is home?
class AIDecisionDistancePatrol : public AIDistanceDecision {
public:
    AIDecisionDistancePatrol() : AIDistanceDecision(0.5f) {}

private:
    bool Decide() override { return _brain && Compare(_brain->PreviusPatrol()); }
};

/// Has the state lasted long enough? It counts only while it is being asked.
class AIDecisionExitTime : public AIDecision {
public:
    static void Describe(Schema<AIDecisionExitTime>& schema);

private:
    void OnEnterState() override { _time = _timeExit; }
    bool Decide() override;

    float _timeExit = 0;
    float _time = 0;
};

}  // namespace hop
