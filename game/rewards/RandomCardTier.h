#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"

namespace game {

// One tier of gift card gifts: the products (positions in the gameplay settings' product
// list), coin amounts and diamond amounts it can give, and which of the three kinds it
// gives at all.
struct RandomCardTier {
    CROPLINE_RECORD(RandomCardTier)
    std::vector<std::int32_t> ProductIds;
    std::vector<std::int32_t> Coins;
    std::vector<std::int32_t> Diamonds;
    bool GiveProduct = true;
    bool GiveCoins = true;
    bool GiveDiamonds = true;
    std::int32_t TierId = 0;  // for designers; not read

    // Gives one gift and returns the text that describes it. The kind is drawn uniformly
    // from product, coins and diamonds, redrawn while it names a kind this tier cannot give
    // (switched off, or with no entries); the entry within the kind is drawn uniformly too.
    // A product that can no longer be given (an owned non-consumable, or an id with no
    // product) is never given: the draw starts again, and when only products are left and
    // none of them can be given the result is "No Gift Left". A tier that can give no kind
    // at all gives nothing: "No Gift". Every other draw ends with a gift.
    std::string GiveRandomGift();

    static void Bind(engine::TypeBuilder<RandomCardTier>& t);
};

}  // namespace game
