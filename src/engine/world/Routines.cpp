/*
 * Runs coroutines as stacks of routines, the innermost on top. Each co_await records on the
 * RunningRoutine what it waits for, and ResumeDue later asks IsDue and resumes the top of the
 * stack. A null Owner marks a routine as ended, whether it finished or was stopped; its memory
 * stays until Sweep.
 */
#include "engine/world/Routines.h"

#include "engine/world/Time.h"

namespace hop {
namespace {

/// Frame times are rounded, and sixty of them may fall just short of a second.
constexpr float kTimeTolerance = 1e-4f;

using Promise = Routine::promise_type;
using Waiting = RunningRoutine::Waiting;

}  // namespace

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

Promise::Wait Promise::await_transform(Seconds wait) const {
    Runner->WaitFor(Waiting::GameTime, wait.Duration);
    return {};
}

Promise::Wait Promise::await_transform(RealSeconds wait) const {
    Runner->WaitFor(Waiting::RealTime, wait.Duration);
    return {};
}

Promise::Wait Promise::await_transform(NextFrame) const {
    Runner->WaitFor(Waiting::Frame);
    return {};
}

Promise::Wait Promise::await_transform(const Until& wait) const {
    // A condition that already holds lets the routine run on without suspending. A stopped routine
    // is not asked; it suspends here and is not resumed.
    if (Runner->Owner && wait.Condition()) return {.IsOver = true};
    Runner->WaitFor(Waiting::Condition);
    Runner->Condition = wait.Condition;
    return {};
}

Promise::Wait Promise::await_transform(Routine&& inner) const {
    Runner->WaitFor(Waiting::Inner);
    Runner->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    return _routine && _routine->Owner;
}

void RoutineHandle::Stop() {
    // Only marks the end, because a routine may stop itself while its coroutine is still running.
    if (_routine) _routine->Owner = nullptr;
}

void RunningRoutine::WaitFor(Waiting what, float seconds) {
    Awaits = what;
    SecondsLeft = seconds;
    WaitingSince = Time::FrameCount();
}

bool RunningRoutine::IsDue() {
    // A wait begun in this frame is not due in it, so even a wait of zero seconds lasts until the
    // next.
    if (!Owner || WaitingSince == Time::FrameCount()) return false;
    if (Awaits == Waiting::Condition) return Condition();
    // Frame waits start at zero and so pass at once. A wait of 0.05 s at 0.02 s a frame goes to
    // 0.03, 0.01 and -0.01, and ends on the third.
    SecondsLeft -= Awaits == Waiting::RealTime ? Time::RealDelta() : Time::Delta();
    return SecondsLeft <= kTimeTolerance;
}

void RunningRoutine::Resume() {
    while (Owner) {
        // The handle is copied, since the routine may push an inner one while it runs, and that
        // can move the stack's elements.
        const Routine::Coroutine top = Stack.back()._coroutine;
        top.resume();
        if (top.done()) {
            Stack.pop_back();
            if (Stack.empty()) Owner = nullptr;
        } else if (Awaits != Waiting::Inner) {
            return;
        }
    }
}

void RunningRoutine::Push(Routine routine) {
    routine._coroutine.promise().Runner = this;
    Stack.push_back(std::move(routine));
}

RoutineHandle Routines::Start(const Component& owner, Routine routine) {
    RunningRoutine& running = *_running.emplace_back(std::make_unique<RunningRoutine>());
    running.Owner = &owner;
    running.Push(std::move(routine));
    // The routine may finish right here, in which case the returned handle already reports that it
    // is not running.
    running.Resume();

    RoutineHandle handle;
    handle._routine = &running;
    return handle;
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& running : _running) {
        if (running->Owner == &owner) running->Owner = nullptr;
    }
}

void Routines::ResumeDue() {
    // Goes by index because a resumed routine may start others and grow the list. Those are
    // reached too, but their waits began in this frame and are not due.
    for (size_t i = 0; i < _running.size(); ++i) {
        if (_running[i]->IsDue()) _running[i]->Resume();
    }
}

void Routines::Sweep() {
    std::erase_if(_running, [](const auto& running) { return !running->Owner; });
}

}  // namespace hop
