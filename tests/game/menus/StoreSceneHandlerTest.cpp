/*
 * Presses the back buttons of the store and product screens and checks which scene each hands to
 * the loading scene. Every case starts from a fresh fixture, because the stored back scenes decide
 * the result.
 */
#include "game/menus/StoreSceneHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"
#include "game/menus/ProductSceneHandler.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST_F(FrameworkTest, StoreAndProductBackButtonsReturnToTheStoredSceneThroughTheLoadingScene) {
    struct Case {
        const char* name;
        const char* storeBack;
        const char* productBack;
        const char* storeTarget;
        const char* productTarget;
    };
    const Case cases[] = {
        {"from the main menu", "MainMenu", "MainMenu", "MainMenu", "MainMenu"},
        {"store from the selection screen", "LevelSelection", "MainMenu", "LevelSelection",
         "MainMenu"},
        {"never opened by a button", nullptr, nullptr, "MainMenu", "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once for this test, so each case tears down first.
        // Without the reset, the last case would still find the scenes stored by the one before
        // it.
        TearDown();
        SetUp();
        if (c.storeBack) {
            StoredKeys::Set(StoredKeys::StoreBackScene, c.storeBack);
            StoredKeys::Set(StoredKeys::ProductBackScene, c.productBack);
        }
        Create("Store")->AddComponent<StoreSceneHandler>()->StoreBackPressed();
        EXPECT_EQ(HandedOff(), c.storeTarget);
        // The hand-off is readable right after the press, but the loading scene becomes active
        // only with a frame.
        Frame();
        EXPECT_EQ(ActiveScene(), "ZEKTInGameLoadingAnimated");
        Create("Products")->AddComponent<ProductSceneHandler>()->StoreBackPressed();
        EXPECT_EQ(HandedOff(), c.productTarget);
    }
}

}  // namespace
}  // namespace game
