/*
 * Checks which gameplay screen shows after a pause, a win or a loss, how the clock slows and
 * returns, when an ad moment is logged and when finishing a level unlocks the next. Each test
 * calls Build, which makes the scene and runs one frame so that the handler starts. It then
 * presses buttons or reports a completion or failure, and reads the screens, the time scale, the
 * stored keys and the log. The static calls name no handler, so Build has to come before them.
 */
#include "game/menus/GameplayScreensHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"
#include "game/rewards/RandomCardGiftGenerator.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class GameplayScreensHandlerTest : public FrameworkTest {
protected:
    // A framework gameplay scene: its three screens found by name, a gift card screen that
    // pays 50 coins and sends its done message to the handler.
    void Build(bool giveCard) {
        handlerObject = Create("GameplayScreens");
        pause = Create("PauseScreen");
        complete = Create("GameCompleteScreen");
        fail = Create("GameFailScreen");
        card = Create("RandomCardScreen");
        card->SetActive(false);
        gift = card->AddComponent<RandomCardGiftGenerator>();
        RandomCardTier tier;
        // With products and diamonds off and a single coin amount, the gift can only be 50 coins,
        // so a test can check an exact total.
        tier.GiveProduct = tier.GiveDiamonds = false;
        tier.Coins = {50};
        gift->Tiers = {tier};
        // The gift reaches the handler through its object and a message name given as text, so the
        // text has to match the name the handler answers to.
        gift->Receiver = handlerObject->Handle();
        gift->Message = "GiftDidGivenNonStatic";
        // The handler comes after the screens it looks up by name, and its fields are filled
        // before the frame below runs its start.
        handler = handlerObject->AddComponent<GameplayScreensHandler>();
        handler->RandomCardScreen = card->Handle();
        handler->GiveCardOnLevelComplete = giveCard;
        handler->HomeSceneName = "FrameworkLevelSelection";
        Frame();
    }
    static float Scale() { return engine::Time::TimeScale(); }

    engine::SceneObject* handlerObject = nullptr;
    engine::SceneObject* pause = nullptr;
    engine::SceneObject* complete = nullptr;
    engine::SceneObject* fail = nullptr;
    engine::SceneObject* card = nullptr;
    RandomCardGiftGenerator* gift = nullptr;
    GameplayScreensHandler* handler = nullptr;
};

TEST_F(GameplayScreensHandlerTest, StartFindsAndHidesTheScreensAndBecomesTheInstance) {
    Build(false);
    EXPECT_EQ(GameplayScreensHandler::Instance.Get(), handler);
    EXPECT_EQ(handler->PauseScreen.Get(), pause);
    EXPECT_EQ(handler->GCScreen.Get(), complete);
    EXPECT_EQ(handler->GFScreen.Get(), fail);
    EXPECT_FALSE(pause->ActiveSelf());
    EXPECT_FALSE(complete->ActiveSelf());
    EXPECT_FALSE(fail->ActiveSelf());
}

TEST_F(GameplayScreensHandlerTest, PausingTwiceShowsThePauseScreenAndCallsThePauseAdOnce) {
    Build(false);
    handler->PauseButtonPressed();
    // The second press finds the screen already up, so the ad count stays at 1.
    handler->PauseButtonPressed();
    EXPECT_TRUE(pause->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.01f);
    EXPECT_EQ(Count("Trying To Show AdGamePause"), 1);
    handler->ResumeButtonPressed();
    EXPECT_FALSE(pause->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    handler->PauseButtonPressed();  // a new showing: a new ad moment
    EXPECT_EQ(Count("Trying To Show AdGamePause"), 2);
}

TEST_F(GameplayScreensHandlerTest, ALevelCompletedTwiceShowsTheScreenAndUnlocksOnce) {
    Build(false);
    // The selected level counts from 0 and the unlocked count from 1. Level 2 is therefore the
    // third of 3 unlocked, and completing it raises the count to 4.
    StoredKeys::Set(StoredKeys::TotalLevels, 10);
    StoredKeys::Set(StoredKeys::UnlockedLevelsCount, 3);
    StoredKeys::Set(StoredKeys::SelectedLevel, 2);
    GameplayScreensHandler::LevelDidCompleted();
    GameplayScreensHandler::LevelDidCompleted();
    // Two completions and a direct request for the screen still make one showing, which the single
    // ad line below confirms.
    GameplayScreensHandler::ShowLevelCompleteScreen();
    EXPECT_TRUE(complete->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.01f);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UnlockedLevelsCount), 4);
    EXPECT_EQ(Count("Trying To Show AdGameComplete"), 1);
}

TEST_F(GameplayScreensHandlerTest, OnlyCompletingTheLastUnlockedLevelBeforeTheLastLevelUnlocks) {
    struct Case {
        const char* name;
        int unlocked;  // -1: never stored
        int selected, total, after;
    };
    // The count rises only when selected + 1 equals the unlocked count and a further level exists.
    // Selected 2 with 3 unlocked gives 4, selected 0 with 3 unlocked stays at 3, and selected 9 of
    // 10 stays at 10. On a fresh install the first level counts as unlocked although nothing is
    // stored, so completing it gives 2.
    const Case cases[] = {
        {"the frontier", 3, 2, 10, 4},     {"an earlier level", 3, 0, 10, 3},
        {"the last level", 10, 9, 10, 10}, {"first level of a fresh install", -1, 0, 10, 2},
        {"a single level", 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A loop inside one test gets no new fixture by itself, so it is renewed by hand. The
        // fresh install case depends on this: a count left by an earlier case would be read
        // instead.
        TearDown();
        SetUp();
        if (c.unlocked >= 0) {
            StoredKeys::Set(StoredKeys::UnlockedLevelsCount, c.unlocked);
        }
        StoredKeys::Set(StoredKeys::SelectedLevel, c.selected);
        StoredKeys::Set(StoredKeys::TotalLevels, c.total);
        Build(false);
        handler->LevelDidCompletedNonStatic();
        EXPECT_TRUE(complete->ActiveSelf());
        EXPECT_EQ(StoredKeys::Get(StoredKeys::UnlockedLevelsCount), c.after);
    }
}

TEST_F(GameplayScreensHandlerTest, WithTheGiftCardTheCompleteScreenWaitsForTheGiftsDoneMessage) {
    Build(true);
    StoredKeys::Set(StoredKeys::TotalLevels, 10);
    handler->LevelDidCompletedNonStatic();
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_FALSE(complete->ActiveSelf());
    EXPECT_EQ(Count("Trying To Show AdGameComplete"), 0);
    // The unlock waits together with the screen: nothing has been written while the card is up.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UnlockedLevelsCount), 0);
    handler->LevelDidCompletedNonStatic();  // a second completion brings no second card
    // Passing time alone must not bring the complete screen, only the gift's message.
    Frames(3);
    EXPECT_FALSE(complete->ActiveSelf());

    // Paying the gift and sending its message are separate steps, both called by hand here. The
    // message closes the card, shows the complete screen and unlocks: no level was selected, so
    // the first one counts as completed and the total becomes 2.
    gift->GiveRandomGiftWithSelectedLevel();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 50);
    gift->GiftMessage();
    EXPECT_TRUE(Logged("Gift Did Given Non Static"));
    EXPECT_FALSE(card->ActiveSelf());
    EXPECT_TRUE(complete->ActiveSelf());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UnlockedLevelsCount), 2);
    EXPECT_EQ(Count("Trying To Show AdGameComplete"), 1);
}

TEST_F(GameplayScreensHandlerTest, FailingTwiceShowsTheFailScreenAndCallsTheFailAdOnce) {
    Build(false);
    GameplayScreensHandler::LevelDidFailed();
    GameplayScreensHandler::LevelDidFailed();
    EXPECT_TRUE(fail->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.01f);
    EXPECT_EQ(Count("Trying To Show AdGameFail"), 1);
}

TEST_F(GameplayScreensHandlerTest, NextRestartAndHomeSwitchThroughTheLoadingSceneAtNormalSpeed) {
    struct Case {
        const char* name;
        void (GameplayScreensHandler::*press)();
        int selected;
        int selectedAfter;
        const char* target;
    };
    const Case cases[] = {
        {"next", &GameplayScreensHandler::NextLevelButtonPressed, 4, 5, "Gameplay"},
        {"next on the last level replays it", &GameplayScreensHandler::NextLevelButtonPressed, 9, 9,
         "Gameplay"},
        {"restart", &GameplayScreensHandler::RestartButtonPressed, 4, 4, "Gameplay"},
        {"home", &GameplayScreensHandler::HomeButtonPressed, 4, 4, "FrameworkLevelSelection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StoredKeys::Set(StoredKeys::TotalLevels, 10);
        StoredKeys::Set(StoredKeys::SelectedLevel, c.selected);
        Build(false);
        // Pausing first slows the clock to 0.01, so the check for 1.0 below shows that the button
        // restored it.
        handler->PauseButtonPressed();
        GameplayScreensHandler* h =
            handler;  // through a local: GCC misreports member calls on fields
        (h->*c.press)();
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedLevel), c.selectedAfter);
        // The press itself only hands over the target. The loading scene becomes active in the
        // next frame, and by then the handler has gone with its scene and Instance reads null.
        EXPECT_EQ(HandedOff(), c.target);
        Frame();
        EXPECT_EQ(ActiveScene(), "ZEKTInGameLoadingAnimated");
        EXPECT_EQ(GameplayScreensHandler::Instance.Get(), nullptr);
    }
    // Read after the loop with no set-up since the home case, so the line that case logged is
    // still held.
    EXPECT_EQ(Count("Trying To Show AdGameplayHome"), 1);
}

}  // namespace
}  // namespace game
