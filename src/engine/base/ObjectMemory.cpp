/*
 * Serves small blocks from one free list per size, and cuts new ones off the front of a chunk when
 * the list is empty. A block given back joins the list of its size; chunks themselves are never
 * returned. Larger blocks, and all blocks in address-checked builds, use the global operator new
 * and delete. Give must be told the size that Take was asked for, since that alone picks the list
 * or the heap.
 */
#include "engine/base/ObjectMemory.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define HOP_CHECKS_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOP_CHECKS_ADDRESSES 1
#endif
#endif

namespace hop::ObjectMemory {

#ifdef HOP_CHECKS_ADDRESSES

// The address checker has to see every block come and go by itself.
void* Take(size_t size) {
    return ::operator new(size);
}

void Give(void* block, size_t /*size*/) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr size_t kGrain = 16;
/// Larger ones are few, and come from the heap.
constexpr size_t kLargest = 2048;
constexpr size_t kChunk = size_t{2} << 20;

struct FreeBlock {
    FreeBlock* Next;
};

struct Pool {
    std::array<FreeBlock*, kLargest / kGrain + 1> Free{};
    std::byte* Next = nullptr;
    std::byte* End = nullptr;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

void StartChunk(Pool& pool) {
    void* chunk = std::aligned_alloc(kChunk, kChunk);
    if (!chunk) throw std::bad_alloc();
#ifdef __linux__
    madvise(chunk, kChunk, MADV_HUGEPAGE);
#endif
    pool.Next = static_cast<std::byte*>(chunk);
    pool.End = pool.Next + kChunk;
}

// Rounds up: 40 bytes give (40 + 15) / 16 = 3, a block of 48.
size_t KindOf(size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* Take(size_t size) {
    if (size > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    if (FreeBlock* block = pool.Free[KindOf(size)]) {
        pool.Free[KindOf(size)] = block->Next;
        return block;
    }
    const size_t rounded = KindOf(size) * kGrain;
    // Both pointers start as null, so the first call gets a chunk here too. The tail of the old
    // chunk is left unused, at most 2032 bytes.
    if (pool.End - pool.Next < static_cast<ptrdiff_t>(rounded)) StartChunk(pool);
    return std::exchange(pool.Next, pool.Next + rounded);
}

void Give(void* block, size_t size) noexcept {
    if (size > kLargest) return ::operator delete(block);
    FreeBlock*& free = ThePool().Free[KindOf(size)];
    // The link lives in the freed block itself, so the lists need no memory of their own.
    free = ::new (block) FreeBlock{free};
}

#endif

}  // namespace hop::ObjectMemory
