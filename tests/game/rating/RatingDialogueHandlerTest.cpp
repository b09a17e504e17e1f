/*
 * Checks the rating prompt by itself: the slowed clock while it shows, and what each button stores
 * for each reason the prompt can have. Show makes a dialogue with a reason and runs a frame so
 * that it starts. A test then closes it, runs another frame and reads the clock, the stored keys
 * and the opened address.
 */
#include "game/rating/RatingDialogueHandler.h"

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;
using T = RatingDialogueType;

class RatingDialogueHandlerTest : public FrameworkTest {
protected:
    RatingDialogueHandler* Show(T type) {
        RatingDialogueHandler* d = Create("RatingDialogue")->AddComponent<RatingDialogueHandler>();
        // The reason is set before the frame, so it is in place when the dialogue starts.
        d->DialogueType = type;
        Frame();
        return d;
    }
    // Every stored value a button may change, set to something it would change.
    static void Prime() {
        StoredKeys::Set(StoredKeys::LaunchedCount, 4);
        StoredKeys::Set(StoredKeys::DayBasedRatingTimeStart, "1/2/2020 3:04:05 PM");
        // The buttons set these flags to 0 or 1, so a 7 found afterwards means that the key was
        // left alone. The old date and the launch count of 4 show a reset in the same way.
        StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, 7);
        StoredKeys::Set(StoredKeys::LaunchCountRemindMeLatterStarted, 7);
    }
    static bool DayStartIsNow() {
        auto when = StoredKeys::GetDate(StoredKeys::DayBasedRatingTimeStart);
        // Anything under a minute old counts as now, which leaves room for a slow run; without a
        // date the answer is false.
        return when && engine::DateTime::Now().SecondsSince(*when) < 60.0;
    }
};

TEST_F(RatingDialogueHandlerTest, ShownTheGameRunsAtATenthAndEveryCloseRestoresNormalSpeed) {
    RatingDialogueHandler* d = Show(T::EventBaseds);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
    d->DoneRating();
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(TopObjects("RatingDialogue"), 0);
    // A close through DoneRating must not log this line; it belongs to the second half, where the
    // object is destroyed directly.
    EXPECT_FALSE(Logged("Script was destroyed"));

    d = Show(T::None);
    world.Destroy(d->Owner());  // gone in another way, with its scene for example
    Frame();
    EXPECT_TRUE(Logged("Script was destroyed"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(RatingDialogueHandlerTest, EachButtonSettlesTheReasonOfThePrompt) {
    struct Case {
        const char* name;
        T type;
        void (RatingDialogueHandler::*button)();
        int launched, dayFlag, launchFlag, disabled;
        bool dayStartNow;
    };
    using H = RatingDialogueHandler;
    // Rate and not now clear the flag of the prompt's own reason and leave the other at 7; an
    // event prompt has no flag of its own, so both stay. Remind me later raises the flag and
    // restarts the wait: the day reason moves its start to now, the launch reason sets the count
    // to 0, and the event reason does both.
    const Case cases[] = {
        {"rate, day based", T::DayBased, &H::RateButtonPressed, 4, 0, 7, 1, false},
        {"rate, launch based", T::LaunchCountBased, &H::RateButtonPressed, 4, 7, 0, 1, false},
        {"rate, event based", T::EventBaseds, &H::RateButtonPressed, 4, 7, 7, 1, false},
        {"not now, day based", T::DayBased, &H::NotNowButtonPressed, 4, 0, 7, 0, false},
        {"not now, launch based", T::LaunchCountBased, &H::NotNowButtonPressed, 4, 7, 0, 0, false},
        {"not now, event based", T::EventBaseds, &H::NotNowButtonPressed, 4, 7, 7, 0, false},
        {"later, day based", T::DayBased, &H::RemindMeLatterButtonPressed, 4, 1, 7, 0, true},
        {"later, launch based", T::LaunchCountBased, &H::RemindMeLatterButtonPressed, 0, 7, 1, 0,
         false},
        {"later, event based", T::EventBaseds, &H::RemindMeLatterButtonPressed, 0, 1, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Prime();
        RatingDialogueHandler* d = Show(c.type);
        (d->*c.button)();
        Frame();
        EXPECT_EQ(TopObjects("RatingDialogue"), 0);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::LaunchedCount), c.launched);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::DayBasedRatingRemindMeLatterStarted), c.dayFlag);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::LaunchCountRemindMeLatterStarted), c.launchFlag);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::RatingSystemDisabled), c.disabled);
        EXPECT_EQ(DayStartIsNow(), c.dayStartNow);
        // Only the rate rows expect the system to be disabled, so that column also tells which
        // cases should have opened the address.
        const bool rated = c.disabled == 1;
        EXPECT_EQ(engine::UrlOpener::LastOpened(), rated ? AdInitializer::RateUsAddress() : "");
    }
}

}  // namespace
}  // namespace game
