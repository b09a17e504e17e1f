/*
 * Checks that the handler has asked for its ad after one frame, and that a back press then reaches
 * the main menu with no scene name handed off.
 */
#include "game/menus/SelectionScreenBackHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST_F(FrameworkTest, SelectionScreenBackHandlerReportsTheScreenAndGoesBackToTheMainMenu) {
    Create("Selection")->AddComponent<SelectionScreenBackHandler>();
    Frame();
    EXPECT_EQ(Count("Trying To Show AdSelectionScene"), 1);
    PressBack();
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(HandedOff(), "");
    EXPECT_TRUE(Logged("selectionscene Back 2"));
}

}  // namespace
}  // namespace game
