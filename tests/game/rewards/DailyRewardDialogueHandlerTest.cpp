/*
 * Plays whole visits to the daily reward dialogue and checks what ends up in the stored keys:
 * coins, diamonds, products and the index of the next reward. A test first stores a claim time and
 * an index, then creates the handler, steps frames so that the dialogue can open, and fetches it
 * with Shown. The claim time decides whether a reward is due, the index decides which one, and a
 * claim changes both. The last test stands apart and checks the countdown's text alone.
 */
#include "game/rewards/DailyRewardDialogueHandler.h"

#include "tests/game/menus/DailyRewardFixture.h"

namespace game {
namespace {

using menustest::DailyRewardTest;

class DailyRewardDialogueHandlerTest : public DailyRewardTest {
protected:
    // Opens the dialogue by the button (a fresh check each time) and claims today's reward.
    void ClaimByButton(DailyRewardsHandler* handler) {
        handler->ShowDailyRewardScreenButtonPressed();
        Frames(1);
        DailyRewardDialogueHandler* dialogue = Shown(handler);
        // A failed ASSERT here leaves this helper, not the test that called it, so a caller's loop
        // still goes on to its next day.
        ASSERT_NE(dialogue, nullptr);
        dialogue->ClaimDailyReward();
        Frames(1);
        ASSERT_EQ(Shown(handler), nullptr);
    }
    // Moves the stored claim back by a day, as if a day had passed.
    static void ADayPasses() { ClaimedHoursAgo(25); }
};

TEST_F(DailyRewardDialogueHandlerTest, AClaimGivesTodaysRewardAndAdvancesTheCycle) {
    // Set away from 1 so that the check below can tell that the claim has put normal speed back.
    engine::Time::SetTimeScale(0.01f);
    // Starting from 40 shows that the reward is added to the balance and does not replace it: 40 +
    // 100 = 140.
    StoredKeys::Set(StoredKeys::TotalCoins, 40);
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    dialogue->ClaimDailyReward();
    dialogue->ClaimDailyReward();  // the same press twice gives once
    Frames(1);
    EXPECT_EQ(Shown(handler), nullptr);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 140);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(CountLogged("Congratulations You Have Recieved 100 Coins"), 1);
    const std::optional<engine::DateTime> claimed = StoredKeys::GetDate(StoredKeys::LastSavedTime);
    ASSERT_TRUE(claimed);
    EXPECT_LT(std::abs(engine::DateTime::Now() - *claimed), 5.0);
}

TEST_F(DailyRewardDialogueHandlerTest, ASevenDayCycleStartsAgainAfterTheSeventhClaim) {
    DailyRewardsHandler* handler = Handler(7);
    Frames(2);
    // The first launch opens the dialogue by itself. It is closed unclaimed, so the loop starts
    // with day 1 still due.
    Shown(handler)->CloseButtonPressed();
    Frames(1);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        ClaimByButton(handler);
        // Without this the last claim would be moments old, the next press would find nothing due
        // and the claim would give nothing.
        ADayPasses();
    }
    // The seventh claim is made at index 6 and leads back to 0, not on to 7.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 100 + 500 + 700);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalDiamonds), 6);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Product(0)), 5);
    EXPECT_TRUE(Logged("Congratulations You Have Recieved Fertiliser Sack"));

    handler->ShowDailyRewardScreenButtonPressed();
    Frames(1);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    // With the index back at 0 no day lies before today, so the marks of the finished cycle must
    // be gone.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(IsShown(Cell(dialogue, i)->Claimed)) << i;
    }
    EXPECT_EQ(Cell(dialogue, 0)->Heading->text, "Today");
    dialogue->ClaimDailyReward();
    // The 1300 coins of the first cycle plus the first day's 100 again.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 1400);
}

TEST_F(DailyRewardDialogueHandlerTest, ClaimedDaysAreMarkedAndTheRowCentresTheNextOne) {
    // Thirty hours are past the 24 hour wait, so the reward at index 3 is due.
    ClaimedHoursAgo(30);
    StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 3);
    DailyRewardsHandler* handler = Handler(7);
    Frames(2);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(IsShown(Cell(dialogue, i)->Claimed), i < 3) << i;
    }
    EXPECT_EQ(Cell(dialogue, 3)->Heading->text, "Today");
    // Headings count from 1 while cells count from 0, so cell 2 reads "Day 3".
    EXPECT_EQ(Cell(dialogue, 2)->Heading->text, "Day 3");
    // Spacing 20, cells 180 wide, viewport 1000: x = 3 × -200 - 100 + 500.
    auto* row = dialogue->RewardCellsParent.Get()->GetComponent<engine::RectTransform>();
    // Cell 3 with its spacing covers 600 to 800 in the row. Its middle, 700, moved by -200 lands
    // on 500, the middle of the viewport.
    EXPECT_FLOAT_EQ(row->anchoredPosition.x, -200.0f);
}

TEST_F(DailyRewardDialogueHandlerTest, TheCountdownTurnsIntoTheClaimStateAtZero) {
    ZEKTGameplaySettings settings = ZEKTGameplaySettings::Instance();
    settings.HoursToCheckBeforeNextReward = 0.01f;  // 36 seconds
    ZEKTGameplaySettings::SetInstance(settings);
    ClaimedHoursAgo(0.0);
    StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 1);
    DailyRewardsHandler* handler = Handler();
    // The claim was made just now, so the start opens nothing and the button has to.
    Frames(1);
    handler->ShowDailyRewardScreenButtonPressed();
    Frames(2);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(IsShown(dialogue->NoClaim));
    // The seconds are left out of the comparison, as they depend on the time that has already run.
    EXPECT_EQ(dialogue->TimeDisplay->text.substr(0, 6), "00:00:");
    // A slowed game clock does not hold the countdown back.
    engine::Time::SetTimeScale(1e-6f);
    // 2280 frames are 38 seconds at 60 frames a second, two more than the 36 second wait.
    Frames(60 * 38);
    EXPECT_EQ(dialogue->CurrentDailyRewardToShowIndex, 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::DailyRewardToShowNow), 1);
    EXPECT_TRUE(IsShown(dialogue->Claim));
    EXPECT_FALSE(IsShown(dialogue->NoClaim));
    EXPECT_EQ(Cell(dialogue, 1)->Heading->text, "Today");
    // The dialogue has stayed open since the countdown, so the claim must work without opening it
    // again.
    dialogue->ClaimDailyReward();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalDiamonds), 2);
}

TEST_F(DailyRewardDialogueHandlerTest, ClaimingWithNothingDueGivesNothing) {
    ClaimedHoursAgo(1);
    DailyRewardsHandler* handler = Handler();
    Frames(1);
    handler->ShowDailyRewardScreenButtonPressed();
    Frames(1);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    dialogue->ClaimDailyReward();
    Frames(1);
    // Unlike a claim that pays, one with nothing due leaves the dialogue open.
    EXPECT_NE(Shown(handler), nullptr);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex), 0);
}

TEST_F(DailyRewardDialogueHandlerTest, AShorterCycleStartsAgainRatherThanPointingPastItsEnd) {
    ClaimedHoursAgo(30);
    // An index of 9 fits a longer cycle. With seven rewards the last index is 6, so the handler
    // falls back to 0.
    StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 9);
    DailyRewardsHandler* handler = Handler(7);
    Frames(2);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->CurrentDailyRewardToShowIndex, 0);
    dialogue->ClaimDailyReward();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 100);
}

TEST(DailyRewardCountdownText, HoursMinutesAndSecondsOfTheDay) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 59.9996 must round up to a full minute and not show 59 seconds. 90000 seconds are 25 hours,
    // and as whole days are dropped, one hour is left.
    for (Case c : {Case{0.4, "00:00:00"}, Case{59.9996, "00:01:00"}, Case{3661.2, "01:01:01"},
                   Case{86399, "23:59:59"}, Case{90000, "01:00:00"}}) {
        EXPECT_EQ(DailyRewardDialogueHandler::FormatRemaining(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace game
