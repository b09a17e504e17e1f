/*
 * Checks the countdown that runs before an ad during play: it shows the seconds left as text and
 * as a fill, then pauses the game through the hub, raises the pause ad and removes itself. SetUp
 * provides the hub and a hidden pause screen, and MakeCountdown builds the countdown by hand,
 * while the last test uses the packaged template. Time moves in coarse fixed frames, so the values
 * can be compared exactly.
 */
#include "game/gameplay/ShowGameplayADHandler.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/gameplay/GamePlayController.h"

namespace game {
namespace {

using namespace adstest;

class ShowGameplayADHandlerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::SceneObject* hub = world.ActiveScene().CreateObject("GameController");
        controller = hub->AddComponent<GamePlayController>();
        // One record gives the hub a level to run, as the stored level of a fresh start is 0.
        controller->Levels.push_back(LevelInfo{});
        pauseScreen = world.ActiveScene().CreateObject("Paused");
        pauseScreen->SetActive(false);
        controller->PausedController = pauseScreen->Handle();
    }
    ShowGameplayADHandler* MakeCountdown() {
        // Built hidden and then shown, as a placed copy of the template comes to life.
        engine::SceneObject* countdown = world.ActiveScene().CreateObject("Countdown");
        countdown->SetActive(false);
        text = world.ActiveScene().CreateObject("Timer", countdown)->AddComponent<engine::Text>();
        fill = world.ActiveScene().CreateObject("Fill", countdown)->AddComponent<engine::Image>();
        auto* handler = countdown->AddComponent<ShowGameplayADHandler>();
        // Both targets are set before the object is shown, because activation already writes the
        // first "5" to the text.
        handler->timerText = text;
        handler->fillImage = fill;
        countdown->SetActive(true);
        return handler;
    }

    GamePlayController* controller = nullptr;
    engine::SceneObject* pauseScreen = nullptr;
    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(ShowGameplayADHandlerTest, CountsFiveToOneThenPausesTheGameAndRemovesItself) {
    ShowGameplayADHandler* handler = MakeCountdown();
    EXPECT_EQ(handler->countdownTime, 5.0f);
    EXPECT_EQ(text->text, "5");
    std::vector<std::string> shown = {text->text};
    // A handle, not a pointer, since the object destroys itself and the handle then reads as null.
    engine::ObjectHandle countdown = handler->Owner().Handle();
    // A frame is a quarter of a second, so 19 frames make 4.75 s and stop one short of the end.
    // After frame 4 the fill is (5 - 1) / 5 = 0.8.
    for (int frame = 1; frame <= 19; ++frame) {
        world.Frame(kFrame);
        if (shown.back() != text->text) {
            shown.push_back(text->text);
        }
        EXPECT_FLOAT_EQ(fill->fillAmount, (5.0f - 0.25f * static_cast<float>(frame)) / 5.0f);
    }
    // The seconds are rounded up: with 0.25 s left the text still says "1", and "0" is never
    // shown.
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Logged("Showing Ad In Gameplay !!!"));
    EXPECT_EQ(text->text, "1");  // the countdown (and its text) goes with the next frame

    world.Frame(kFrame);  // 5 s have passed
    EXPECT_EQ(countdown.Get(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), GamePlayController::PauseTimeScale);
    EXPECT_TRUE(pauseScreen->ActiveSelf());
    EXPECT_TRUE(Logged("Trying To Show AdGamePause"));  // the pause ad is raised
    const engine::LogLine* line = engine::Log::Find("Showing Ad In Gameplay !!!", false);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->level, engine::LogLevel::Error);
}

TEST_F(ShowGameplayADHandlerTest, PausingTheGameFreezesTheCountdown) {
    ShowGameplayADHandler* handler = MakeCountdown();
    Run(2.0);
    EXPECT_FLOAT_EQ(handler->currentTime, 3.0f);
    engine::Time::SetTimeScale(1e-7f);
    // At this scale 120 real seconds add just 0.000012 s of game time, well within the tolerance
    // below.
    Run(120.0);
    EXPECT_NEAR(handler->currentTime, 3.0f, 1e-3f);
    EXPECT_EQ(text->text, "3");
    EXPECT_FALSE(Logged("Showing Ad In Gameplay !!!"));
    engine::Time::SetTimeScale(1.0f);
    // About 3 s are left; the extra quarter second is one more frame, which absorbs what rounding
    // may have left over.
    Run(3.25);
    EXPECT_TRUE(Logged("Showing Ad In Gameplay !!!"));
}

TEST_F(ShowGameplayADHandlerTest, ThePackagedCountdownShowsTheSecondsAndTheRing) {
    engine::SceneObject* placed = PlacePackagedTemplate("AdGameplayCountdown");
    ASSERT_NE(placed, nullptr);
    auto* handler = placed->GetComponent<ShowGameplayADHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->timerText.Get(),
              placed->FindChild("Panel/Seconds")->GetComponent<engine::Text>());
    EXPECT_EQ(handler->fillImage.Get(),
              placed->FindChild("Panel/Ring")->GetComponent<engine::Image>());
    Run(2.0);
    EXPECT_EQ(handler->timerText->text, "3");
    // 3 of 5 seconds are left, which is 0.6 of the ring.
    EXPECT_FLOAT_EQ(handler->fillImage->fillAmount, 0.6f);
    Run(3.0);
    EXPECT_EQ(engine::Time::TimeScale(), GamePlayController::PauseTimeScale);
}

}  // namespace
}  // namespace game
