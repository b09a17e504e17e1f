/*
 * Checks how a tier draws a gift: a kind among coins, diamonds and products, then an entry of that
 * kind, with the gift written to the stored keys and a message returned. Since the draw is random,
 * most tests narrow the tier until one result is possible and repeat it, and the last one counts
 * results over many draws. Products that are owned and not consumable cannot be given again, which
 * is what separates the two messages for an empty result.
 */
#include "game/rewards/RandomCardTier.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

ProductInfo Product(const std::string& name, bool consumable) {
    ProductInfo p;
    p.ProductName = name;
    p.Consumeable = consumable;
    p.PurchaseWithCoins = true;
    p.PriceInCoins = 500;  // not free, so not owned from the start
    return p;
}

class RandomCardTierTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A fixed seed gives the same draws on every run, so a failure can be repeated.
        engine::Random::Seed(1234);
        ZEKTGameplaySettings settings;
        // A product's id is its place in this list: the plough is 0, the seed bag 1 and the barn
        // 2.
        settings.Products = {Product("Golden Plough", false), Product("Seed Bag", true),
                             Product("Red Barn", false)};
        ZEKTGameplaySettings::SetInstance(settings);
    }
    static int Coins() { return StoredKeys::Get(StoredKeys::TotalCoins); }
    static int Diamonds() { return StoredKeys::Get(StoredKeys::TotalDiamonds); }
    // For a consumable this is the number held; for the others it is 1 once owned.
    static int Owned(int id) { return StoredKeys::Get(StoredKeys::Product(id)); }
};

TEST_F(RandomCardTierTest, CoinsOnlyTierWithOneAmountAlwaysAddsExactlyThatAmount) {
    RandomCardTier tier;
    tier.GiveProduct = tier.GiveDiamonds = false;
    tier.Coins = {100};
    // Diamonds and a product are listed although their kinds are off, so a draw that looked at the
    // lists alone would show up in the checks below.
    tier.Diamonds = {7};
    tier.ProductIds = {0};
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(tier.GiveRandomGift(), "Congratulations You Have Recieved 100 Coins");
        EXPECT_EQ(Coins(), 100 * i);
    }
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Owned(0), 0);
}

TEST_F(RandomCardTierTest, ProductOnlyTierGivesTheProductNotOwnedUntilNoneIsLeft) {
    StoredKeys::Set(StoredKeys::Product(0), 1);  // the plough is owned already
    RandomCardTier tier;
    tier.GiveCoins = tier.GiveDiamonds = false;
    tier.ProductIds = {0, 2};
    // The owned plough is passed over, so the barn is the one possible gift whichever entry is
    // drawn first.
    EXPECT_EQ(tier.GiveRandomGift(), "Congratulations You Have Recieved Red Barn");
    EXPECT_EQ(Owned(2), 1);
    EXPECT_EQ(Owned(0), 1);
    // The draw is random, so one refusal would prove little.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tier.GiveRandomGift(), "No Gift Left");
    }
    EXPECT_EQ(Owned(0), 1);
    EXPECT_EQ(Owned(2), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(RandomCardTierTest, ATierThatCanGiveNothingEndsAtOnce) {
    struct Case {
        const char* name;
        RandomCardTier tier;
        const char* result;
    };
    RandomCardTier allOff;
    allOff.GiveProduct = allOff.GiveCoins = allOff.GiveDiamonds = false;
    allOff.Coins = {10};
    allOff.ProductIds = {1};
    RandomCardTier nothingListed;  // every kind on, no entries anywhere
    RandomCardTier unknownProduct;
    unknownProduct.GiveCoins = unknownProduct.GiveDiamonds = false;
    // Ids past the end of the list and below zero.
    unknownProduct.ProductIds = {9, -1};
    // "No Gift" means that no kind is both switched on and filled. "No Gift Left" means that there
    // were entries but none of them could be given.
    const Case cases[] = {
        {"all kinds off", allOff, "No Gift"},
        {"kinds on without entries", nothingListed, "No Gift"},
        {"products the settings do not have", unknownProduct, "No Gift Left"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tier.GiveRandomGift(), c.result);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Diamonds(), 0);
    }
}

TEST_F(RandomCardTierTest, AProductThatCannotBeGivenIsNeverGivenAndTheDrawMovesOn) {
    StoredKeys::Set(StoredKeys::Product(0), 1);
    StoredKeys::Set(StoredKeys::Product(2), 1);
    RandomCardTier tier;
    tier.GiveDiamonds = false;
    tier.ProductIds = {0, 2};
    tier.Coins = {40};
    tier.Diamonds = {3};  // switched off
    // Over twenty gifts the product kind is almost certain to come up, and each time the draw has
    // to go on to the coins.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(tier.GiveRandomGift(), "Congratulations You Have Recieved 40 Coins");
    }
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Owned(0), 1);
    EXPECT_EQ(Owned(2), 1);
}

TEST_F(RandomCardTierTest, KindsAndEntriesAreDrawnUniformly) {
    RandomCardTier tier;
    tier.ProductIds = {1};  // the consumable: always givable
    tier.Coins = {1, 2};
    tier.Diamonds = {5};
    std::map<std::string, int> seen;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // The message serves as the key, as it names both the kind and the entry.
        ++seen[tier.GiveRandomGift()];
    }
    const int coinsOne = seen["Congratulations You Have Recieved 1 Coins"];
    const int coinsTwo = seen["Congratulations You Have Recieved 2 Coins"];
    const int diamonds = seen["Congratulations You Have Recieved 5 Diamonds"];
    const int products = seen["Congratulations You Have Recieved Seed Bag"];
    // Adds up to every draw, so no other message, such as an empty result, came back.
    EXPECT_EQ(coinsOne + coinsTwo + diamonds + products, draws);
    // A third each, within a wide margin (over 6 standard deviations).
    for (int kind : {coinsOne + coinsTwo, diamonds, products}) {
        // About 1000 are expected, with a standard deviation of about 26.
        EXPECT_NEAR(kind, draws / 3, 160);
    }
    // Each amount is expected about 500 times. Their difference has a standard deviation of about
    // 32, so 200 is again over six of them.
    EXPECT_NEAR(coinsOne, coinsTwo, 200);
    EXPECT_EQ(Owned(1), products);
    // Ties the messages to the balance: what was announced is what was paid.
    EXPECT_EQ(Coins(), coinsOne + 2 * coinsTwo);
    EXPECT_EQ(Diamonds(), 5 * diamonds);
}

}  // namespace
}  // namespace game
