#pragma once

#include <vector>

#include "engine/behaviour/BehaviorTree.h"

namespace hop {

enum class TaskStatus { Running, Success, Failure };

/// A node of a behaviour tree. Its branches are the tasks on its object's children.
class Task : public Component {
public:
    static void Describe(Schema<Task>& schema);

    /// One tick's worth of work; the first of a run begins it.
    TaskStatus Run();
    /// Ends a run early, with the runs of its branches.
    void Abort();
    bool IsRunning() const { return _isRunning; }

    /// Whether it would now take over from a later branch of its selector.
    virtual bool Interrupts() const { return false; }

protected:
    virtual void OnBegin() {}
    virtual TaskStatus OnUpdate() = 0;
    /// However the run ends.
    virtual void OnEnd() {}

    BehaviorTree& Tree() const { return *_tree; }
    /// The object that the tree decides for.
    SceneObject& Actor() const { return _tree->Object(); }
    const std::vector<Ref<Task>>& Branches() const { return _branches; }
    /// Goes through the branches from `current` on, for as long as each ends with `goOn` and this run lasts.
    TaskStatus RunBranchesWhile(TaskStatus goOn, size_t& current);

private:
    void Join(const Value& value);

    Ref<BehaviorTree> _tree;
    std::vector<Ref<Task>> _branches;
    bool _isRunning = false;
};

}  // namespace hop
