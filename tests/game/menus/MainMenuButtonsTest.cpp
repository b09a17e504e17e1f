/*
 * Covers the main menu's buttons and its rate-us panel, on a small hand-built menu and on the
 * game's own template. Display rebuilds the menu scene and runs one frame, in which the menu
 * counts the display and decides about the panel. Buttons that change scene store the target's
 * name at once and reach the loading scene a frame later; link buttons are checked through the
 * last opened address.
 */
#include "game/menus/MainMenuButtons.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class MainMenuButtonsTest : public FrameworkTest {
protected:
    // One display of the main menu: its scene built afresh; whether the rate-us panel shows.
    bool Display() {
        // Destroys the previous round's objects, so both pointers are set anew below. The display
        // count is left alone, which lets repeated calls add up within one test.
        ClearScenes();
        panel = Create("RateUsDialogue");
        buttons = Create("MainMenu")->AddComponent<MainMenuButtons>();
        Frame();
        return panel->ActiveSelf();
    }
    engine::SceneObject* panel = nullptr;
    MainMenuButtons* buttons = nullptr;
};

TEST_F(MainMenuButtonsTest, TheRateUsPanelShowsOnTheSecondFourthSeventhAndTenthDisplay) {
    std::vector<int> shown;
    // Thirteen rounds go one step past the tenth display, showing that the steps of three
    // continue: 4, 7, 10, 13.
    for (int display = 1; display <= 13; ++display) {
        if (Display()) {
            shown.push_back(display);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 4, 7, 10, 13}));
    EXPECT_EQ(ZEKTApplication::MainMenuDisplayCount, 13);
    EXPECT_EQ(buttons->RateusDialogue.Get(), panel);  // found by its name
    buttons->CloseRateUs();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(MainMenuButtonsTest, StoreAndProductsRememberTheWayBackAndGoThroughTheLoadingScene) {
    struct Case {
        void (MainMenuButtons::*press)();
        const char* target;
        // Null for a button that stores no way back.
        const StringKey* backKey;
    };
    const Case cases[] = {
        {&MainMenuButtons::StoreButtonPressed, "Store", &StoredKeys::StoreBackScene},
        {&MainMenuButtons::ProductsPurchaseButtonPressed, "ProductPurchase",
         &StoredKeys::ProductBackScene},
        {&MainMenuButtons::StartButtonPressed, "LevelSelection", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Restarting the fixture also empties the stored keys, so a target or way back left by the
        // case before cannot satisfy the checks.
        TearDown();
        SetUp();
        Display();
        MainMenuButtons* b = buttons;  // through a local: GCC misreports member calls on fields
        (b->*c.press)();
        EXPECT_EQ(HandedOff(), c.target);
        if (c.backKey) {
            // The active scene is called Test here, so the stored name does not come from it.
            EXPECT_EQ(StoredKeys::Get(*c.backKey), "MainMenu");
        }
        Frame();
        EXPECT_EQ(ActiveScene(), "ZEKTInGameLoadingAnimated");
    }
    // The log is cleared for each case, so only the last one, the start button, is counted.
    EXPECT_EQ(Count("Trying To Show AdPlayButtonPress"), 1);  // the start button's moment
}

TEST_F(MainMenuButtonsTest, LinkButtonsOpenTheSelectedBrandsAddresses) {
    Create("Ads")->AddComponent<AdInitializer>();  // selects the brand of the brands file
    // Gives the initializer time to select the brand. Display then clears the scene, the
    // initializer's object included, so the brand must be settled by now.
    Run(1.5);
    Display();
    EXPECT_EQ(buttons->Brand.FB_URL, "https://fb.example/test");
    buttons->FBButtonClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://fb.example/test");
    buttons->RateUsButtonClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), AdInitializer::RateUsAddress());
    buttons->MoreAppsCBButtonClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), AdInitializer::RateUsAddress());
}

// The framework's pieces of the main menu as the game's content places them.
TEST_F(MainMenuButtonsTest, TheFrameworkMainMenuTemplateWiresItsPanelDockAndExitDialogue) {
    // Has to come before Place, which would otherwise look for the template in the test's own
    // content folder.
    UseGameContent();
    engine::SceneObject* menu = Place("FrameworkMainMenu");
    ASSERT_NE(menu, nullptr);
    Frame();
    engine::SceneObject* rateUs = menu->FindChild("RateUsDialogue");
    ASSERT_NE(rateUs, nullptr);
    EXPECT_FALSE(rateUs->ActiveSelf());  // the first display of the run
    EXPECT_EQ(ZEKTApplication::MainMenuDisplayCount, 1);
    EXPECT_TRUE(Logged("Ads Are Initialized True"));

    // The path follows the template's object names, so renaming a child there fails the test here.
    Press(menu, "Dock/Quit");
    Frame();
    EXPECT_EQ(TopObjects("ExitDialogue"), 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.01f);
    PressBack();  // the back key closes it again
    EXPECT_EQ(TopObjects("ExitDialogue"), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    PressBack();
    // Each opening makes a new copy, so the dialogue is looked up again by name.
    engine::SceneObject* exit = world.FindObject("ExitDialogue");
    ASSERT_NE(exit, nullptr);
    Press(exit, "No");
    Frame();
    EXPECT_EQ(TopObjects("ExitDialogue"), 0);

    // Shown by hand, as the first display keeps the panel hidden.
    rateUs->SetActive(true);
    Press(rateUs, "Rate");
    EXPECT_FALSE(rateUs->ActiveSelf());
    EXPECT_EQ(engine::UrlOpener::LastOpened(), AdInitializer::RateUsAddress());

    Press(menu, "Dock/BonusLevels");
    EXPECT_EQ(HandedOff(), "FrameworkLevelSelection");
    Frame();
    EXPECT_EQ(ActiveScene(), "ZEKTInGameLoadingAnimated");
}

}  // namespace
}  // namespace game
