#pragma once

namespace hop {

/// The timed boosters that a pickup can offer.
enum class BoosterType { None, DoubleAttack, DoubleCoin, DoubleExp, Magnet };

}  // namespace hop
