#pragma once

#include <cstddef>

namespace hop::ObjectMemory {

/// Scene objects and components live packed together in large blocks, which the system may back with huge pages, so
/// that a frame's walk over the scene touches few pages. What one scene frees, the next one takes. Only the game thread
/// makes and frees them. The blocks hold memory and nothing of a run, and so they outlast runs.
void* Take(size_t size);
void Give(void* block, size_t size) noexcept;

}  // namespace hop::ObjectMemory
