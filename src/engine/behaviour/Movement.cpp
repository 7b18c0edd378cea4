/*
 * Steers the NavAgent beside the tree for tasks that walk. Beginning a task sets the agent's speed
 * and lets it move; ending one makes the actor's own position the destination, which leaves it
 * nowhere to go. Patrol chooses its point when it begins, and its updates only watch the distance.
 */
#include "engine/behaviour/Movement.h"

#include "engine/navigation/NavAgent.h"

namespace hop {

void Movement::Describe(Schema<Movement>& schema) {
    schema.Extends<Task>();
    schema.Field("speed", &Movement::_speed);
    schema.Field("arriveDistance", &Movement::_arriveDistance);
    schema.Check([](Movement& task, const Value& value) {
        // Found once here; the other methods follow the reference without testing it.
        task._agent = task.Actor().Get<NavAgent>();
        if (!task._agent) value.Fail("a task that moves needs a NavAgent beside its tree");
    });
}

void Movement::OnBegin() {
    _agent->Speed = _speed;
    _agent->IsStopped = false;
}

void Movement::OnEnd() {
    SetDestination(Actor().Position());
}

void Movement::SetDestination(Vector3 destination) {
    _agent->SetDestination(destination);
}

bool Movement::HasArrived() const {
    return _agent->RemainingDistance() <= _arriveDistance;
}

void Patrol::Describe(Schema<Patrol>& schema) {
    schema.Extends<Movement>();
    schema.Field("points", &Patrol::_points).Required();
}

void Patrol::OnBegin() {
    Movement::OnBegin();
    const auto points = Tree().Variable<TreeVariable::Objects>(_points);
    // The count runs on from one patrol to the next and wraps only here: with 3 points, counts 2,
    // 3 and 4 give indices 2, 0 and 1. A freed point reads as null but is still counted, so the
    // next attempt moves past it.
    const SceneObject* point = points.empty() ? nullptr : points[_visited++ % points.size()].Get();
    _hasPoint = point != nullptr;
    if (point) SetDestination(point->Position());
}

TaskStatus Patrol::OnUpdate() {
    if (!_hasPoint) return TaskStatus::Failure;
    return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace hop
