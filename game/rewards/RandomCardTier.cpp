/*
 * Draws one gift from a tier and applies it at once. A loop picks product, coins or diamonds and
 * repeats until a pick can be given or no product is left to give. Coins and diamonds are added to
 * the stored totals, products go through the settings' product list, and the text returned
 * describes the outcome. Nothing is committed here; RandomCardGiftGenerator does that after the
 * call.
 */
#include "game/rewards/RandomCardTier.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ZEKTGameplaySettings.h"

namespace game {
namespace {

constexpr const char* kCongratulations = "Congratulations You Have Recieved ";

// The list must not be empty, which GiveRandomGift makes sure of before it draws from a kind.
std::int32_t Draw(const std::vector<std::int32_t>& entries) {
    return entries[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(entries.size())))];
}

// The settings' product at that position, when it can still be given; null otherwise.
ProductInfo* Givable(std::vector<ProductInfo>& products, std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= products.size()) {
        return nullptr;
    }
    ProductInfo& p = products[static_cast<std::size_t>(id)];
    return p.CanPurchase() ? &p : nullptr;
}

}  // namespace

void RandomCardTier::Bind(engine::TypeBuilder<RandomCardTier>& t) {
    t.Field("ProductIds", &RandomCardTier::ProductIds)
        .Field("Coins", &RandomCardTier::Coins)
        .Field("Diamonds", &RandomCardTier::Diamonds)
        .Field("GiveProduct", &RandomCardTier::GiveProduct)
        .Field("GiveCoins", &RandomCardTier::GiveCoins)
        .Field("GiveDiamonds", &RandomCardTier::GiveDiamonds)
        .Field("TierId", &RandomCardTier::TierId);
}

std::string RandomCardTier::GiveRandomGift() {
    // A kind switched on with nothing to draw from cannot give anything either; drawing it
    // forever would never end.
    const bool products = GiveProduct && !ProductIds.empty();
    const bool coins = GiveCoins && !Coins.empty();
    const bool diamonds = GiveDiamonds && !Diamonds.empty();
    if (!products && !coins && !diamonds) {
        return "No Gift";
    }
    // Stays null when the tier gives no products; only the product case below uses it, after
    // testing the same flag.
    std::vector<ProductInfo>* settingsProducts =
        products ? &ZEKTGameplaySettings::getProducts() : nullptr;
    for (;;) {
        // Each continue in this switch goes on with the surrounding loop, so a kind that cannot be
        // given leads to a fresh draw among all three. With only coins available, about two draws
        // in three are repeated.
        switch (engine::Random::Range(0, 3)) {
            case 0: {
                if (!products) {
                    continue;
                }
                const std::int32_t id = Draw(ProductIds);
                // The pointer leads to the settings' own entry, so UpdatePurchase changes that
                // product and not a copy.
                if (ProductInfo* p = Givable(*settingsProducts, id)) {
                    p->UpdatePurchase();
                    return kCongratulations + p->ProductName;
                }
                // Without this exit a tier with only products would loop forever once none could
                // be given. With ids 2 and 5, where only 5 can still be given, drawing 2 fails
                // here but the loop goes on until 5 comes up. When coins or diamonds can be given,
                // a later draw ends the loop instead.
                if (!coins && !diamonds &&
                    std::none_of(ProductIds.begin(), ProductIds.end(), [&](std::int32_t other) {
                        return Givable(*settingsProducts, other) != nullptr;
                    })) {
                    return "No Gift Left";
                }
                continue;
            }
            case 1: {
                if (!coins) {
                    continue;
                }
                const std::int32_t amount = Draw(Coins);
                StoredKeys::Set(StoredKeys::TotalCoins,
                                StoredKeys::Get(StoredKeys::TotalCoins) + amount);
                return kCongratulations + std::to_string(amount) + " Coins";
            }
            default: {
                if (!diamonds) {
                    continue;
                }
                const std::int32_t amount = Draw(Diamonds);
                StoredKeys::Set(StoredKeys::TotalDiamonds,
                                StoredKeys::Get(StoredKeys::TotalDiamonds) + amount);
                return kCongratulations + std::to_string(amount) + " Diamonds";
            }
        }
    }
}

}  // namespace game
