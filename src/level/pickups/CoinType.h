#pragma once

namespace hop {

/// Which of the coin pools a coin comes from.
enum class CoinType { Normal, X10 };

}  // namespace hop
