#pragma once

#include <memory>
#include <vector>

#include "engine/world/Routine.h"

namespace hop {

class Component;

/// A started routine, with the routines that it waits for stacked on top of it.
struct RunningRoutine : Referable {
    enum class Waiting { Frame, GameTime, RealTime, Condition, Inner };

    void WaitFor(Waiting what, float seconds = 0);
    /// Takes this frame off its wait, and tells whether the wait is over.
    bool IsDue();
    void Resume();
    void Push(Routine routine);

    const Component* Owner = nullptr;  ///< Null once it has ended.
    std::vector<Routine> Stack;
    Waiting Awaits = Waiting::Frame;
    float SecondsLeft = 0;
    int64_t WaitingSince = 0;  ///< A frame number.
    std::function<bool()> Condition;
};

/// All routines of the run, resumed in the order in which they were started.
class Routines {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void ResumeDue();
    /// Frees those that have ended. Until then one that stopped itself can safely run on to its next wait.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> _running;
};

}  // namespace hop
