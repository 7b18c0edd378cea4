#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace hop {

/// What a routine can `co_await`, besides another routine. Each lasts at least until the next frame, except a
/// condition that holds already.
struct Seconds {
    float Duration = 0;
};
struct RealSeconds {
    float Duration = 0;
};
struct NextFrame {};
struct Until {
    explicit Until(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
};

struct RunningRoutine;

/// A timed sequence, written as a coroutine. It does nothing until `Component::Start` or another routine's
/// `co_await` runs it. Take its parameters by value, and never write one as a lambda with captures: neither
/// references nor captures outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Routines;
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::promise_type {
    /// Suspends unless the wait is over already.
    struct Wait {
        bool IsOver = false;
        bool await_ready() const noexcept { return IsOver; }
        void await_suspend(Coroutine) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception() { throw; }

    Wait await_transform(Seconds wait) const;
    Wait await_transform(RealSeconds wait) const;
    Wait await_transform(NextFrame) const;
    Wait await_transform(const Until& wait) const;
    Wait await_transform(Routine&& inner) const;

    RunningRoutine* Runner = nullptr;
};

/// A started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class Routines;
    Ref<RunningRoutine> _routine;
};

}  // namespace hop
