/*
 * Checks that the back handler leads to its configured scene, whichever input delivers the back
 * press: the key, an injected Android back or the virtual Cancel button.
 */
#include "game/menus/BackHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST_F(FrameworkTest, BackHandlerSwitchesDirectlyToItsSceneOnTheBackKey) {
    BackHandler* back = Create("Store")->AddComponent<BackHandler>();
    EXPECT_EQ(back->BackSceneName, "MainMenu");
    back->BackSceneName = "LevelSelection";
    Frames(3);
    // Frames without a press must leave the scene alone.
    EXPECT_EQ(ActiveScene(), "Test");
    PressBack();
    EXPECT_EQ(ActiveScene(), "LevelSelection");
    EXPECT_EQ(HandedOff(), "");  // not through the loading scene
    EXPECT_TRUE(Logged("selectionscene Back1 "));
    EXPECT_TRUE(Logged("selectionscene Back 2"));
}

TEST_F(FrameworkTest, BackHandlerTakesTheAndroidBackKeyAndTheScriptedCancelButton) {
    Create("Back")->AddComponent<BackHandler>();
    engine::Input::InjectBack();
    Frame();
    EXPECT_EQ(ActiveScene(), "MainMenu");

    // The second half targets a different scene, so the MainMenu reached above cannot satisfy the
    // last check by itself.
    Create("Back")->AddComponent<BackHandler>()->BackSceneName = "Store";
    engine::Input::SetVirtualButton("Cancel", true);
    Frame();
    engine::Input::SetVirtualButton("Cancel", false);
    Frame();
    EXPECT_EQ(ActiveScene(), "Store");
}

}  // namespace
}  // namespace game
