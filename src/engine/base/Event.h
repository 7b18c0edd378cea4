#pragma once

#include "engine/base/CallbackList.h"
#include "engine/base/PerRun.h"

namespace hop {

/// Base of the records that travel on the typed event bus. Components hear them through `Component::Listen`.
///
///     struct EventDead : Event<EventDead> {
///         int Exp = 0;
///         static void Trigger(int exp) { Raise({.Exp = exp}); }
///     };
template <class E>
struct Event {
    /// The last value raised in this run, for listeners that were off at the time.
    static E& e() { return PerRun<Channel>().Last; }

    static CallbackList<const E&>& Listeners() { return PerRun<Channel>().Listeners; }

    static void Raise(const E& event) {
        e() = event;
        Listeners().Invoke(event);
    }

private:
    struct Channel {
        E Last{};
        CallbackList<const E&> Listeners;
    };
};

}  // namespace hop
