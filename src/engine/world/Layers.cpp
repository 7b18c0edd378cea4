/*
 * Reads the layer names and which layers meet from the content file, once per run, into a table
 * that both lookups share. A layer's number is its position in the file.
 */
#include "engine/world/Layers.h"

#include <array>

#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/content/Value.h"

namespace hop::Layers {
namespace {

struct Table {
    Table() {
        const NodePtr file = PerRun<Content>().File("layers");
        if (!file) throw ContentError({"content/layers.yaml"}, "the game needs this file");
        const auto entries = Value(file).Entries();
        if (entries.size() > Meeting.size()) Value(file).Fail("there can be at most 32 layers");
        for (const auto& entry : entries) Names.push_back(entry.first);

        // A second pass, because a layer may list one that is named further down, and Choice needs
        // all the names.
        for (size_t layer = 0; layer < entries.size(); ++layer) {
            for (const Value& name : entries[layer].second.Items()) {
                const int other = name.Choice(Names);
                Meeting[layer].Bits |= LayerMask::Of(other).Bits;
                // Meeting works both ways, so one side's entry is enough: if layer 2 lists layer
                // 5, bit 5 is set for 2 and bit 2 for 5.
                Meeting[other].Bits |= LayerMask::Of(static_cast<int>(layer)).Bits;
            }
        }
    }

    std::vector<std::string_view> Names;
    std::array<LayerMask, 32> Meeting;
};

}  // namespace

std::optional<int> Find(std::string_view name) {
    const auto& names = PerRun<Table>().Names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

LayerMask Meeting(int layer) {
    // The mask keeps the index inside the table, so 32 reads layer 0.
    return PerRun<Table>().Meeting[layer & 31];
}

}  // namespace hop::Layers
