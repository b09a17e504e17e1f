#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// What one daily reward gives.
enum class RewardType { Product = 0, Coins = 1, Diamonds = 2 };
CROPLINE_ENUM(RewardType, "Product", "Coins", "Diamonds")

}  // namespace game
