/*
 * Checks when a daily reward counts as due and which ways of opening the dialogue respect that.
 * The answer comes from the stored claim time and the configured hours, and it is kept in
 * DailyRewardToShowNow as the reward's index, or -1 when nothing is due. The automatic check on
 * start also depends on the static flag AdInitializer::DailyRewardCheck, which outlives a handler.
 * Stored keys and settings therefore have to be in place before Handler() is called and frames
 * run.
 */
#include "game/rewards/DailyRewardsHandler.h"

#include "game/ui/ScaleUpDown.h"

#include "tests/game/menus/DailyRewardFixture.h"

namespace game {
namespace {

using menustest::DailyRewardTest;

TEST_F(DailyRewardTest, TheFirstLaunchShowsTheFirstRewardAsToday) {
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(Logged("Showing Daily Reward"));
    EXPECT_TRUE(AdInitializer::DailyRewardCheck);
    // Showing a reward does not move the cycle on, so the next index stays at 0 until a claim.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::DailyRewardToShowNow), 0);
    EXPECT_EQ(Cell(dialogue, 0)->Heading->text, "Today");
    EXPECT_EQ(Cell(dialogue, 0)->Heading->color, DailyRewardUI::kTodayColor);
    EXPECT_EQ(Cell(dialogue, 1)->Heading->text, "Day 2");
    EXPECT_EQ(Cell(dialogue, 2)->Name->text, "Fertiliser Sack");
    EXPECT_EQ(Cell(dialogue, 2)->Ammount->text, "5");
    EXPECT_EQ(Cell(dialogue, 0)->Name->text, "Coins");
    EXPECT_EQ(Cell(dialogue, 0)->Ammount->text, "100");
    EXPECT_TRUE(IsShown(dialogue->Claim));
    EXPECT_FALSE(IsShown(dialogue->NoClaim));
    // The glow sits on today's cell, whose parts pulse.
    EXPECT_EQ(dialogue->ClaimObjectGlow.Get()->Parent(), &Cell(dialogue, 0)->Owner());
    EXPECT_NE(Cell(dialogue, 0)->Icon->Owner().GetComponent<ScaleUpDown>(), nullptr);
}

TEST_F(DailyRewardTest, TheNextRewardComesStrictlyAfterTheConfiguredHours) {
    struct Case {
        double hoursAgo;
        bool available;
    };
    // 0.02 hours are 72 seconds, so the first two cases lie just either side of the 24 hour limit.
    // A long absence still leaves the reward due, and a claim time in the future, as after the
    // clock was set back, does not.
    for (Case c : {Case{23.98, false}, Case{24.02, true}, Case{1000, true}, Case{-2, false}}) {
        SCOPED_TRACE(c.hoursAgo);
        // The flag is static and would carry over from the case before, so each case starts as a
        // new run would.
        AdInitializer::DailyRewardCheck = false;
        ClaimedHoursAgo(c.hoursAgo);
        StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 3);
        DailyRewardsHandler* handler = Handler();
        EXPECT_EQ(handler->ForceRefreshDailyRewardScreen(), c.available);
        // After 1000 hours the index is still 3: missed days neither skip rewards nor restart the
        // cycle.
        EXPECT_EQ(StoredKeys::Get(StoredKeys::DailyRewardToShowNow), c.available ? 3 : -1);
        // The handler goes before the next case creates its own, and the frame lets the removal
        // take effect.
        world.Destroy(handler->Owner());
        Frames(1);
    }
}

TEST_F(DailyRewardTest, AnUnreadableClaimTimeMakesTheRewardAvailable) {
    // Text that is no date is treated like a missing claim, so a damaged entry cannot lock the
    // player out of rewards.
    StoredKeys::Set(StoredKeys::LastSavedTime, "yesterday-ish");
    StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 2);
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    ASSERT_NE(Shown(handler), nullptr);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::DailyRewardToShowNow), 2);
}

TEST_F(DailyRewardTest, TheAutomaticCheckRunsOncePerRunAndOnlyWhenDue) {
    ClaimedHoursAgo(2);
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    EXPECT_EQ(Shown(handler), nullptr);  // not due, and not asked to show anyway
    // The check counts as done even though it found nothing to show.
    EXPECT_TRUE(AdInitializer::DailyRewardCheck);
    world.Destroy(handler->Owner());
    Frames(1);
    // Due now, but this run has checked already.
    ClaimedHoursAgo(30);
    DailyRewardsHandler* again = Handler();
    Frames(2);
    EXPECT_EQ(Shown(again), nullptr);
    // The claim is 30 hours old, yet the answer is false because the flag from the first handler
    // still stands.
    EXPECT_EQ(again->RefreshDailyRewardScreen(), false);
}

TEST_F(DailyRewardTest, AlwaysShowOnStartShowsTheCountdownWhenNothingIsDue) {
    ZEKTGameplaySettings settings = ZEKTGameplaySettings::Instance();
    settings.AlwaysShowDailyRewardOnStart = true;
    ZEKTGameplaySettings::SetInstance(settings);
    // 24 hours less a sixtieth of an hour leaves one minute to wait.
    ClaimedHoursAgo(24.0 - 1.0 / 60.0);  // 9:59 after a claim at 10:00 the day before
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    // The dialogue is open with no reward of its own, which -1 stands for.
    EXPECT_EQ(dialogue->CurrentDailyRewardToShowIndex, -1);
    EXPECT_TRUE(IsShown(dialogue->NoClaim));
    EXPECT_FALSE(IsShown(dialogue->Claim));
    // About a minute left; the stored claim time keeps whole seconds only.
    const std::string shown = dialogue->TimeDisplay->text;
    EXPECT_TRUE(shown == "00:00:58" || shown == "00:00:59" || shown == "00:01:00") << shown;
}

TEST_F(DailyRewardTest, SwitchedOffTheHandlerRemovesItself) {
    ZEKTGameplaySettings settings = ZEKTGameplaySettings::Instance();
    settings.DailyRewards = false;
    ZEKTGameplaySettings::SetInstance(settings);
    DailyRewardsHandler* handler = Handler();
    // A handle is kept because the plain pointer would dangle once the object is gone, while the
    // handle then gives null.
    const engine::ObjectHandle object = handler->Owner().Handle();
    Frames(2);
    EXPECT_EQ(object.Get(), nullptr);
    // The handler leaves before its check, so the flag is not used up.
    EXPECT_FALSE(AdInitializer::DailyRewardCheck);
}

TEST_F(DailyRewardTest, ClosingWithoutAClaimKeepsTheRewardForTheButton) {
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    Shown(handler)->CloseButtonPressed();
    Frames(1);
    EXPECT_EQ(Shown(handler), nullptr);
    // Closing stores no claim time, which is why the button's new check below finds the first
    // reward still due.
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::LastSavedTime));
    handler->ShowDailyRewardScreenButtonPressed();
    Frames(1);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(IsShown(dialogue->Claim));
    EXPECT_EQ(Cell(dialogue, 0)->Heading->text, "Today");
}

TEST_F(DailyRewardTest, TheDispatcherOpensTheScenesDialogueWithoutANewCheck) {
    ClaimedHoursAgo(1);
    // The dispatcher's way in relies on this stored result. -1 makes the dialogue open on the
    // countdown.
    StoredKeys::Set(StoredKeys::DailyRewardToShowNow, -1);
    DailyRewardsHandler* handler = Handler();
    Frames(2);
    // The call is static and is not given the handler, yet the dialogue must open in this
    // handler's scene.
    AdInitializer::DailyRewardButtonClick();
    Frames(1);
    DailyRewardDialogueHandler* dialogue = Shown(handler);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(IsShown(dialogue->NoClaim));
}

}  // namespace
}  // namespace game
