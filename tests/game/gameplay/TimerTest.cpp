/*
 * Checks the texts of the level countdown and the wall clock, first through the static formatting
 * functions and then on a timer in a running world. The fixture gives the timer two text
 * components to write to. The tests set the remaining time or the finished flag, run frames and
 * compare what was written.
 */
#include "game/gameplay/Timer.h"

#include "engine/ui/Text.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

using gameplaytest::kFrame;

TEST(TimerText, CountdownShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        float left;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 69.5 shows 01:09 and 59.99 shows 00:59.
    const Case cases[] = {
        {69.5f, "01:09"}, {70.0f, "01:10"}, {60.0f, "01:00"}, {59.99f, "00:59"},
        {10.5f, "00:10"}, {9.5f, "00:09"},  {0.4f, "00:00"},  {125.0f, "02:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Timer::CountdownText(c.left), c.shown) << c.left;
    }
}

TEST(TimerText, ClockHasNoLeadingZeros) {
    EXPECT_EQ(Timer::ClockText(engine::DateTime(2026, 12, 23, 9, 5, 3)), "9:5:3");
    EXPECT_EQ(Timer::ClockText(engine::DateTime(2026, 12, 23, 23, 59, 10)), "23:59:10");
    EXPECT_EQ(Timer::ClockText(engine::DateTime(2026, 12, 23, 0, 0, 0)), "0:0:0");
}

class TimerTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        countdown = Make("Countdown")->AddComponent<engine::Text>();
        clock = Make("Clock")->AddComponent<engine::Text>();
        timer = Make("Timer")->AddComponent<Timer>();
        timer->GameTimeText = countdown;
        timer->RealTimeText = clock;
    }
    engine::Text* countdown = nullptr;
    engine::Text* clock = nullptr;
    Timer* timer = nullptr;
};

TEST_F(TimerTest, FirstFrameOfSeventySecondsAlreadyShowsOneNine) {
    Frames(1);
    // The timer begins at 70 and the frame's time is taken off before the text is written, so just
    // under 70 is cut to 01:09.
    EXPECT_EQ(countdown->text, "01:09");
    EXPECT_FALSE(clock->text.empty());
}

TEST_F(TimerTest, TenAndAHalfSecondsLeftShowsTen) {
    // The first update uses up the added frame and leaves 10.5, which shows as 10.
    timer->SetTime = 10.5f + kFrame;
    Frames(1);
    EXPECT_EQ(countdown->text, "00:10");
}

TEST_F(TimerTest, LastTextIsZeroAndStaysAfterTheEnd) {
    timer->SetTime = 1.5f;
    RunGameSeconds(3.0);
    EXPECT_LE(timer->SetTime, 0.0f);
    EXPECT_EQ(countdown->text, "00:00");
    countdown->SetText("kept");
    Frames(5);
    EXPECT_EQ(countdown->text, "kept");  // nothing is written once time is up
}

TEST_F(TimerTest, FinishedLevelHoldsTheCountdown) {
    timer->isFinishedLevel = true;
    Frames(120);
    EXPECT_FLOAT_EQ(timer->SetTime, 70.0f);
    EXPECT_EQ(countdown->text, "01:10");
}

}  // namespace
}  // namespace game
