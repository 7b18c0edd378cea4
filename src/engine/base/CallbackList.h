#pragma once

#include <functional>
#include <list>

#include "engine/base/Ref.h"

namespace hop {

/// A callback without arguments. It may be empty.
using Action = std::function<void()>;

/// Callbacks that run in the order in which they were added. Adding and removing is safe during `Invoke`; what is
/// added then is first called by the next one.
template <class... Args>
class CallbackList {
public:
    /// The callback is skipped once its owner is gone. Without an owner it stays for the life of the list.
    void Add(const Referable* owner, std::function<void(Args...)> callback) {
        // What gone owners left would otherwise wait for the next delivery, however long that takes.
        if (_entries.size() >= _sweepAt) {
            Sweep();
            _sweepAt = 2 * _entries.size() + kLeastSweep;
        }
        _entries.push_back({owner, std::move(callback)});
    }

    /// What it holds, callbacks of gone owners that have not been dropped yet included.
    size_t Count() const { return _entries.size(); }

    /// Removes every callback of this owner.
    void Remove(const Referable* owner) {
        for (Entry& entry : _entries) entry.IsRemoved |= entry.Owner == owner;
        Sweep();
    }

    void Clear() {
        for (Entry& entry : _entries) entry.IsRemoved = true;
        Sweep();
    }

    void Invoke(Args... args) {
        ++_deliveries;
        auto entry = _entries.begin();
        for (size_t left = _entries.size(); left > 0; --left, ++entry) {
            if (!entry->IsGone()) entry->Callback(args...);
        }
        --_deliveries;
        Sweep();
    }

private:
    struct Entry {
        Ref<const Referable> Owner;
        std::function<void(Args...)> Callback;
        bool IsRemoved = false;

        bool IsGone() const { return IsRemoved || Owner.IsExpired(); }
    };

    void Sweep() {
        if (_deliveries == 0) _entries.remove_if([](const Entry& entry) { return entry.IsGone(); });
    }

    static constexpr size_t kLeastSweep = 8;

    std::list<Entry> _entries;
    size_t _sweepAt = kLeastSweep;
    int _deliveries = 0;
};

}  // namespace hop
