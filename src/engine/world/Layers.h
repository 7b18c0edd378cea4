#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hop {

/// A set of layers. Content writes one name, a list of names, or `all`.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {1U << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// The up to 32 layers named in `content/layers.yaml`. The first is every object's default.
namespace Layers {

std::optional<int> Find(std::string_view name);

/// The layers whose colliders make contact with this one's.
LayerMask Meeting(int layer);

}  // namespace Layers
}  // namespace hop
