#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/ObjectMemory.h"

namespace hop {
namespace {

struct Block {
    std::byte* Start;
    size_t Size;
};

// More than one large block's worth, so that the room runs out and more is taken.
TEST(ObjectMemory, GivesEveryLiveObjectItsOwnAlignedRoom) {
    std::vector<Block> blocks;
    for (const auto& [size, count] : {std::pair(1, 50), {16, 50}, {17, 50}, {424, 50}, {2000, 1200}, {5000, 10}}) {
        const auto take = [&](int times) {
            for (int i = 0; i < times; ++i) {
                auto* start = static_cast<std::byte*>(ObjectMemory::Take(size));
                EXPECT_EQ(reinterpret_cast<uintptr_t>(start) % 16, 0u) << size;
                std::memset(start, 0xAB, size);
                blocks.push_back({start, static_cast<size_t>(size)});
            }
        };
        take(count);
        // Half go back, and their room is taken again.
        for (int i = 0; i < count / 2; ++i) {
            const auto given = blocks.end() - count + i;
            ObjectMemory::Give(given->Start, given->Size);
            blocks.erase(given);
        }
        take(count / 2);
    }
    std::ranges::sort(blocks, {}, &Block::Start);
    for (size_t i = 1; i < blocks.size(); ++i) EXPECT_LE(blocks[i - 1].Start + blocks[i - 1].Size, blocks[i].Start);
    for (const Block& block : blocks) ObjectMemory::Give(block.Start, block.Size);
}

}  // namespace
}  // namespace hop
