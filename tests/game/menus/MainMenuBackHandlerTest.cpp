/*
 * Opens and closes the main menu's exit dialogue with the back key, the exit button's method and
 * the dialogue's own answers. The handler copies the template it is given and keeps a handle to
 * the copy, which decides whether the next back press opens or closes. Time runs at 0.01 while the
 * dialogue is up and at 1 after any of these ways out.
 */
#include "game/menus/MainMenuBackHandler.h"

#include <gtest/gtest.h>

#include "engine/platform/MainLoop.h"
#include "game/menus/ExitButtonMainMenuHandler.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class MainMenuBackHandlerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::SceneObject* exit = Template("ExitDialogue");
        exit->AddComponent<ExitButtonMainMenuHandler>();
        back = Create("MainMenu")->AddComponent<MainMenuBackHandler>();
        back->ExitDialogue = exit->Handle();
        // Lets the handler start before a test sends it input.
        Frame();
    }
    MainMenuBackHandler* back = nullptr;
};

TEST_F(MainMenuBackHandlerTest, BackTwiceOpensThenClosesTheExitDialogueAtNormalSpeedAgain) {
    PressBack();
    EXPECT_TRUE(Logged("Escape Button Pressed"));
    EXPECT_TRUE(Logged("Instantiating Exit Dialogue"));
    EXPECT_TRUE(Logged("Exit Dialogue"));
    EXPECT_EQ(TopObjects("ExitDialogue"), 1);
    EXPECT_TRUE(back->IsExitDialogueShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.01f);

    PressBack();
    EXPECT_TRUE(Logged("Destroy Exit Dialogue"));
    EXPECT_EQ(TopObjects("ExitDialogue"), 0);
    EXPECT_FALSE(back->IsExitDialogueShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Each press spans two frames, key down and key up, yet must be handled once, so two presses
    // log two lines.
    EXPECT_EQ(Count("Escape Button Pressed"), 2);
}

TEST_F(MainMenuBackHandlerTest, TheDialoguesNoButtonClosesItAndTheNextBackOpensItAgain) {
    back->GameExitButtonPressed();
    back->GameExitButtonPressed();  // a second press while it is shown adds none
    Frame();
    EXPECT_EQ(TopObjects("ExitDialogue"), 1);
    back->ExitDialogueInstance.Get()
        ->GetComponent<ExitButtonMainMenuHandler>()
        ->ExitGameplayNoPressed();
    Frame();
    EXPECT_EQ(TopObjects("ExitDialogue"), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // The dialogue was closed from its own side, so this press shows that the handler noticed: it
    // opens a new copy where a stale state would make it try to close.
    PressBack();
    EXPECT_EQ(TopObjects("ExitDialogue"), 1);
}

TEST_F(MainMenuBackHandlerTest, YesQuitsTheApplicationWithoutAnAdEvent) {
    PressBack();
    back->ExitDialogueInstance.Get()
        ->GetComponent<ExitButtonMainMenuHandler>()
        ->ExitGameplayYesPressed();
    EXPECT_TRUE(Logged("Quting Application"));
    // Quitting only sets a request on the main loop, so the test keeps running and can check it.
    EXPECT_TRUE(engine::MainLoop::QuitRequested());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Logged("Trying To Show Ad", true));
}

}  // namespace
}  // namespace game
