/*
 * Takes a task through begin, update and end, and runs its branches for it. Run begins the task if
 * it is idle, updates it, and calls Abort once the status is no longer Running.
 */
#include "engine/behaviour/Task.h"

namespace hop {

void Task::Describe(Schema<Task>& schema) {
    schema.Check(&Task::Join);
}

void Task::Join(const Value& value) {
    _tree = Object().GetInParents<BehaviorTree>();
    if (!_tree) value.Fail("a task must stand below a BehaviorTree");
    for (const SceneObject* child : Object().Children()) {
        if (Task* branch = child->Get<Task>()) _branches.emplace_back(branch);
    }
}

TaskStatus Task::Run() {
    if (!std::exchange(_isRunning, true)) OnBegin();
    // Whatever a task sets off may end the run of the whole tree.
    const TaskStatus status = _isRunning ? OnUpdate() : TaskStatus::Failure;
    if (status != TaskStatus::Running) Abort();
    return status;
}

// With Success as `goOn` it stops at the first branch that fails or is still running. The caller
// keeps `current`, so a later call can resume at that branch.
TaskStatus Task::RunBranchesWhile(TaskStatus goOn, size_t& current) {
    for (; current < _branches.size(); ++current) {
        if (!_isRunning) return TaskStatus::Failure;
        const TaskStatus status = _branches[current]->Run();
        if (status != goOn) return status;
    }
    return goOn;
}

void Task::Abort() {
    // Cleared first, so an Abort from within a branch's end returns at once and OnEnd runs once
    // per begin.
    if (!std::exchange(_isRunning, false)) return;
    for (Task* branch : _branches) branch->Abort();
    OnEnd();
}

}  // namespace hop
