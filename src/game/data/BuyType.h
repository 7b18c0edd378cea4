#pragma once

namespace hop {

/// How a character or a weapon is bought: by watching ads, with coins, or either way.
enum class BuyType { Ads, Coin, All };

}  // namespace hop
