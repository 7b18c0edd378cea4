#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hop {

/// Base of whatever a `Ref` can point at. It holds a slot whose generation moves on when it is freed.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void FollowedNone();

    static inline constinit std::vector<uint32_t>* _generations = nullptr;
    uint32_t _slot;
};

/// A weak handle. It is used like a pointer, and reads as null once its target has been freed.
/// A header may hold a `Ref` to a class that it only declares forward.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        _slot = static_cast<const Referable*>(target)->_slot;
        _generation = (*Referable::_generations)[_slot];
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _target && (*Referable::_generations)[_slot] == _generation ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Referable::FollowedNone();
        return target;
    }

    /// It was given a target, and that target has been freed since.
    bool IsExpired() const { return _target && !Get(); }

private:
    T* _target = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace hop
