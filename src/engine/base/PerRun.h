#pragma once

#include <memory>

namespace hop {
namespace detail {

template <class T>
inline std::unique_ptr<T> perRunInstance;

void AtEndOfRun(void (*release)());
void ReleasePerRunInstances();

}  // namespace detail

/// The one `T` of this run, made on first use and freed, newest first, after the run's last object.
/// Whatever would otherwise be a mutable static lives here, so that a new run starts clean.
template <class T>
T& PerRun() {
    if (!detail::perRunInstance<T>) [[unlikely]] {
        detail::perRunInstance<T> = std::make_unique<T>();
        detail::AtEndOfRun([] { detail::perRunInstance<T>.reset(); });
    }
    return *detail::perRunInstance<T>;
}

}  // namespace hop
