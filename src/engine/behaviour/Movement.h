#pragma once

#include "engine/behaviour/Task.h"

namespace hop {

class NavAgent;

/// Base of the tasks that walk the actor's agent somewhere. However such a task ends, the agent stops.
class Movement : public Task {
public:
    static void Describe(Schema<Movement>& schema);

protected:
    void OnBegin() override;
    void OnEnd() override;

    void SetDestination(Vector3 destination);
    /// It is near its destination, or as near as it can get.
    bool HasArrived() const;

private:
    float _speed = 3;
    float _arriveDistance = 0.3f;
    Ref<NavAgent> _agent;
};

/// Walks to the next of a list of points, in a circle. Fails when there are none.
class Patrol : public Movement {
public:
    static void Describe(Schema<Patrol>& schema);

private:
    void OnBegin() override;
    TaskStatus OnUpdate() override;

    std::string _points;  ///< The variable that lists them.
    size_t _visited = 0;
    bool _hasPoint = false;
};

}  // namespace hop
