/*
 * Checks the card screen that turns the selected level into a tier, gives one random gift from
 * that tier and then reports to a receiver. Giving and reporting are two steps: a pick pays out,
 * hides the cards and shows the Done button, and GiftMessage afterwards notifies the receiver.
 * TierIndexFor is tested by itself with plain numbers, the rest on a small scene built by the
 * fixture.
 */
#include "game/rewards/RandomCardGiftGenerator.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"
#include "support/HookRecorder.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST(RandomCardGiftGeneratorTier, TierFollowsTheLevelsPlaceAndStaysWithinTheTiers) {
    struct Case {
        int s, n, k, tier;
    };
    // The tier is the whole part of s / n × k, held between 0 and k - 1. With s = 6, n = 10 and k
    // = 3 that is 1.8, so tier 1; s = 7 gives 2.1, so tier 2. For s = 12 the 3.6 is held at 2.
    const Case cases[] = {
        {0, 10, 3, 0},
        {3, 10, 3, 0},
        {4, 10, 3, 1},
        {6, 10, 3, 1},
        {7, 10, 3, 2},
        {9, 10, 3, 2},
        {29, 30, 3, 2},
        {29, 30, 1, 0},
        {0, 1, 4, 0},
        // Rounding in 32-bit floats makes (n - 1) / n exactly 1 for very many levels.
        {99999999, 100000000, 3, 2},
        // Out of the range the stored keys should hold: a level past the count, before the
        // first level, no level count yet, no tiers.
        {12, 10, 3, 2},
        {-4, 10, 3, 0},
        {5, 0, 3, 0},
        {3, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.n) + " of " +
                     std::to_string(c.k));
        EXPECT_EQ(RandomCardGiftGenerator::TierIndexFor(c.s, c.n, c.k), c.tier);
    }
}

class RandomCardGiftGeneratorTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = Create("RandomCardScreen");
        resultText = Create("RandomCardResult", screen)->AddComponent<engine::Text>();
        for (int i = 0; i < 3; ++i) {
            cards.push_back(
                Create("Card " + std::to_string(i), screen)->AddComponent<engine::Button>());
        }
        done = Create("Done", screen)->AddComponent<engine::Button>();
        receiver = Create("Receiver")->AddComponent<testsupport::Recorder>();
        gift = screen->AddComponent<RandomCardGiftGenerator>();
        for (int amount : {10, 20, 30}) {  // tier i pays 10 * (i + 1) coins, nothing else
            RandomCardTier tier;
            // With coins as the one kind left and a single amount listed, the draw has one
            // outcome, so the coins paid reveal which tier was used.
            tier.GiveProduct = tier.GiveDiamonds = false;
            tier.Coins = {amount};
            gift->Tiers.push_back(tier);
        }
        for (engine::Button* b : cards) {
            gift->Buttons.push_back(b);
        }
        gift->DoneButton = done;
        gift->Receiver = receiver->Owner().Handle();
        // The recorder's counter goes up when this message reaches it.
        gift->Message = "Count";
        // The fields are set before this frame, in which the generator hides the Done button and
        // finds its result text.
        Frame();
    }
    static int Coins() { return StoredKeys::Get(StoredKeys::TotalCoins); }

    engine::SceneObject* screen = nullptr;
    engine::Text* resultText = nullptr;
    std::vector<engine::Button*> cards;
    engine::Button* done = nullptr;
    testsupport::Recorder* receiver = nullptr;
    RandomCardGiftGenerator* gift = nullptr;
};

TEST_F(RandomCardGiftGeneratorTest, APickGivesOneGiftOfTheLevelsTierThenDoneNotifiesTheReceiver) {
    EXPECT_FALSE(done->Owner().ActiveSelf());
    // The fixture does not set this field, so the generator has found the text by itself.
    EXPECT_EQ(gift->CardResultShowText.Get(), resultText);
    // Level 7 of 10 with three tiers gives 7 / 10 × 3 = 2.1, so tier 2, which pays 30.
    StoredKeys::Set(StoredKeys::SelectedLevel, 7);
    StoredKeys::Set(StoredKeys::TotalLevels, 10);

    gift->GiveRandomGiftWithSelectedLevel();
    EXPECT_TRUE(Logged("Selected Tier is 7  Tier 10"));
    EXPECT_TRUE(Logged("Tier 2"));
    EXPECT_TRUE(Logged("Gift Message 1"));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(resultText->text, "Congratulations You Have Recieved 30 Coins");
    for (engine::Button* b : cards) {
        EXPECT_FALSE(b->Owner().ActiveSelf());
    }
    EXPECT_TRUE(done->Owner().ActiveSelf());
    // The gift is already paid here, but the receiver must not hear of it before Done.
    EXPECT_EQ(receiver->counter, 0);

    gift->GiftMessage();
    EXPECT_TRUE(Logged("Gift Message 2"));
    EXPECT_EQ(receiver->counter, 1);
}

TEST_F(RandomCardGiftGeneratorTest, WithCardsKeptEveryPressGivesAnotherGift) {
    gift->HideButtonsOnGiftGive = false;
    gift->GiveRandomGiftFromTier(0);
    gift->GiveRandomGiftFromTier(1);
    // 10 from tier 0 plus 20 from tier 1: the second press paid as well.
    EXPECT_EQ(Coins(), 30);
    for (engine::Button* b : cards) {
        EXPECT_TRUE(b->Owner().ActiveSelf());
    }
}

TEST_F(RandomCardGiftGeneratorTest, ATierThatDoesNotExistGivesNothing) {
    // The tiers are 0 to 2, so 3 is the first index past the end.
    gift->GiveRandomGiftFromTier(3);
    gift->GiveRandomGiftFromTier(-1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(done->Owner().ActiveSelf());
    // A refused tier must leave the cards up, or the player would be left with nothing to press.
    EXPECT_TRUE(cards[0]->Owner().ActiveSelf());
    gift->Receiver = {};
    gift->GiftMessage();  // no receiver: nothing to notify
    EXPECT_EQ(receiver->counter, 0);
}

}  // namespace
}  // namespace game
