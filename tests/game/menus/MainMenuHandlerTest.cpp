/*
 * Checks that the main menu component holds back the game-start ad until the dispatcher is up, and
 * that its scene switches hand over a target name and pass through the loading scene.
 */
#include "game/menus/MainMenuHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST_F(FrameworkTest, MainMenuHandlerRetriesTheGameStartedAdEverySecondUntilTheDispatcherIsUp) {
    Create("MainMenu")->AddComponent<MainMenuHandler>();
    Run(3.0);
    EXPECT_FALSE(Logged("Game start"));
    AdInitializer::initialized = true;
    Run(1.0);  // the next try, at most a second later
    EXPECT_EQ(Count("Game start"), 1);
    // Five more seconds would hold several retries, so an unchanged count proves they have
    // stopped.
    Run(5.0);
    EXPECT_EQ(Count("Game start"), 1);
}

TEST_F(FrameworkTest, MainMenuHandlerSwitchesToAButtonPassedNameThroughTheLoadingScene) {
    MainMenuHandler* menu = Create("MainMenu")->AddComponent<MainMenuHandler>();
    menu->LoadScene("FrameworkLevelSelection");
    EXPECT_EQ(HandedOff(), "FrameworkLevelSelection");
    Frame();
    EXPECT_EQ(ActiveScene(), "ZEKTInGameLoadingAnimated");

    menu = Create("MainMenu")->AddComponent<MainMenuHandler>();
    menu->LoadAdsTestSceneWithLoadingScreen();
    EXPECT_EQ(HandedOff(), "AdsTestScene");
}

}  // namespace
}  // namespace game
