#pragma once

#include <ranges>

#include "engine/math/Random.h"

namespace hop {

/// One entry of a list, drawn from the game's generator. An empty list gives an empty entry.
template <class List>
std::ranges::range_value_t<List> RandomPick(const List& choices) {
    if (choices.empty()) return {};
    return choices[Random::Game().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace hop
