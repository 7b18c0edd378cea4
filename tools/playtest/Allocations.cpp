/*
 * Counts each thread's allocations: the throwing `operator new` goes through the nothrow one, so a
 * call counts once.
 */
#include "playtest/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

int64_t hop::AllocationCount() {
    return allocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may answer null for zero bytes, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(size_t size) {
    void* memory = operator new(size, std::nothrow);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
