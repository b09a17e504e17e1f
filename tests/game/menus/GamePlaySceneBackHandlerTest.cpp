/*
 * Drives the gameplay scene's back handler with the Escape key and with the exit dialogue's own
 * Yes and No methods. The fixture gives the handler a dialogue template, and the tests reach the
 * copy it shows through ExitDialogueInstance. While the copy is up, time runs at 0.01; every way
 * out must bring it back to 1.
 */
#include "game/menus/GamePlaySceneBackHandler.h"

#include <gtest/gtest.h>

#include "game/menus/ExitButtonGameplayHandler.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class GamePlaySceneBackHandlerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ZEKTGameplaySettings settings;
        settings.MAIN_MENU_NAME = "FarmMenu";
        // Set before the handler exists. The shown dialogue must later carry this name as its exit
        // scene.
        ZEKTGameplaySettings::SetInstance(settings);
        engine::SceneObject* exit = Template("GameplayExitDialogue");
        exit->AddComponent<ExitButtonGameplayHandler>();
        back = Create("Gameplay")->AddComponent<GamePlaySceneBackHandler>();
        back->ExitDialogue = exit->Handle();
        Frame();
    }
    // Call only while the dialogue is shown, as the handle's object is used unchecked.
    ExitButtonGameplayHandler* Shown() {
        return back->ExitDialogueInstance.Get()->GetComponent<ExitButtonGameplayHandler>();
    }
    GamePlaySceneBackHandler* back = nullptr;
};

TEST_F(GamePlaySceneBackHandlerTest, StartReportsTheGameplayStartAndBackTogglesTheExitDialogue) {
    EXPECT_EQ(Count("Trying To Show AdGameplayStart"), 1);
    PressBack();
    ASSERT_TRUE(back->IsExitDialogueShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.01f);
    EXPECT_EQ(Count("Trying To Show AdGameplayExitDialogue"), 1);
    EXPECT_EQ(Shown()->GameplayExitSceneName, "FarmMenu");
    PressBack();
    EXPECT_FALSE(back->IsExitDialogueShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GamePlaySceneBackHandlerTest, YesLeavesForTheSettingsMainMenuAndNoStays) {
    PressBack();
    Shown()->ExitGameplayNoPressed();
    Frame();
    EXPECT_FALSE(back->IsExitDialogueShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ActiveScene(), "Test");

    PressBack();
    Shown()->ExitGameplayYesPressed();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // The target is stored during the press itself; the scene changes in the next frame, and to
    // the loading scene, not to FarmMenu.
    EXPECT_EQ(HandedOff(), "FarmMenu");
    EXPECT_EQ(Count("Trying To Show AdGameplayHome"), 1);
    Frame();
    EXPECT_EQ(ActiveScene(), "ZEKTInGameLoadingAnimated");
}

}  // namespace
}  // namespace game
