// The framework's pieces of the game's main menu scene (content/scenes/MainMenu.json): the
// icon ad's place, the start-up dialogue watchers and the banner switches, as the scene wires
// them.

#include <gtest/gtest.h>

#include "engine/core/DeveloperMode.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BannerDisplayManager.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

// The menu's show and hide animations run on tweens, so the world gets the tween system.
class MainMenuSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        world.AddSystem(tweens);
    }
    void TearDown() override {
        world.RemoveSystem(tweens);
        FrameworkTest::TearDown();
    }
    void LoadMainMenu() {
        UseGameContent();
        engine::ContentError error;
        ASSERT_TRUE(engine::SceneManager::LoadNow("MainMenu", &error)) << error.ToText();
        Frames(2);
    }
    engine::SceneObject* Top(const std::string& name) {
        for (const auto& child : world.ActiveScene().Root().Children()) {
            if (child->Name() == name && !child->IsDestroyPending()) {
                return child.get();
            }
        }
        return nullptr;
    }

    engine::TweenSystem tweens;
};

// The dispatcher of the menu places the icon ad from its template, and the icon takes over
// the anchors and position of the menu's marker (under the sound switch at the right edge).
TEST_F(MainMenuSceneTest, TheIconAdTakesThePlaceOfTheMenusMarker) {
    LoadMainMenu();
    engine::SceneObject* marker = world.FindObject("IconAdPosition");
    ASSERT_NE(marker, nullptr);
    AdInitializer::ShowIconAd();
    Frames(2);
    engine::SceneObject* ad = Top("IconAd");
    ASSERT_NE(ad, nullptr);
    auto* icon = ad->FindChild("Icon")->GetComponent<engine::RectTransform>();
    auto* place = marker->GetComponent<engine::RectTransform>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->anchorMin, place->anchorMin);
    EXPECT_EQ(icon->pivot, place->pivot);
    EXPECT_EQ(icon->anchoredPosition, place->anchoredPosition);
    EXPECT_NE(place->anchoredPosition, engine::Vector2(-24, -24));  // not the template's own
}

// A notice the start-up found due is placed once in the menu, by its watcher, and its flag is
// lowered; a flag raised again later (a new launch's decision) places another.
TEST_F(MainMenuSceneTest, EachDueStartupNoticeIsPlacedOnceByItsWatcher) {
    struct Case {
        bool* flag;
        const char* dialogue;
    };
    const Case cases[] = {
        {&AdInitializer::WillShowPrivacyDialogue, "PrivacyDialogue"},
        {&AdInitializer::WillShowUpdateDialogueOnMainMenu, "UpdateDialogue"},
        {&AdInitializer::WillShowInformationDialogue, "InformationDialogue"},
    };
    LoadMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogue);
        *c.flag = true;
        Frames(3);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(TopObjects(c.dialogue), 1);
    }
    *cases[0].flag = true;
    Frames(2);
    EXPECT_EQ(TopObjects("PrivacyDialogue"), 2);
}

// The menu panel's show asks for the banner and the garage's show hides it.
TEST_F(MainMenuSceneTest, TheMenuShowsTheBannerAndTheGarageHidesIt) {
    LoadMainMenu();
    EXPECT_EQ(Count("Show Banner View"), 1);
    engine::SceneObject* canvas = Top("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::SceneObject* garage = canvas->FindChild("Garage");
    engine::SceneObject* menu = canvas->FindChild("MainMenu");
    ASSERT_NE(garage, nullptr);
    engine::Log::ClearCapture();
    menu->SetActive(false);
    garage->SetActive(true);
    Frames(30);
    EXPECT_EQ(Count("Hide Banner"), 1);
    EXPECT_EQ(Count("Show Banner View"), 0);
    garage->SetActive(false);
    menu->SetActive(true);
    Frames(30);
    EXPECT_EQ(Count("Show Banner View"), 1);
}

// Dialogues due together come one at a time, in the menu's order, each when the one before
// it has closed: the three start-up notices, then a first launch's name entry, then the
// daily reward, which was due from the start.
TEST_F(MainMenuSceneTest, DueDialoguesComeOneAtATimeInTheMenusOrder) {
    LoadMainMenu();
    engine::SceneObject* name = Top("Canvas")->FindChild("EnterName");
    engine::SceneObject* reward =
        world.FindObject("DailyRewards")->FindChild("DailyRewardDialogue");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(name->ActiveSelf());
    EXPECT_FALSE(reward->ActiveSelf());
    AdInitializer::WillShowInformationDialogue = true;
    AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
    AdInitializer::WillShowPrivacyDialogue = true;
    Frames(3);
    const char* notices[] = {"PrivacyDialogue", "UpdateDialogue", "InformationDialogue"};
    for (std::size_t i = 0; i < std::size(notices); ++i) {
        SCOPED_TRACE(notices[i]);
        engine::SceneObject* front = Top(notices[i]);
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->ActiveSelf());
        for (std::size_t j = i + 1; j < std::size(notices); ++j) {
            ASSERT_NE(Top(notices[j]), nullptr);
            EXPECT_FALSE(Top(notices[j])->ActiveSelf()) << notices[j] << " shows too";
        }
        EXPECT_FALSE(name->ActiveSelf());
        EXPECT_FALSE(reward->ActiveSelf());
        world.Destroy(*front);
        Frames(2);
    }
    EXPECT_TRUE(name->ActiveSelf());
    EXPECT_FALSE(reward->ActiveSelf());
    name->SetActive(false);
    Frames(2);
    EXPECT_TRUE(reward->ActiveSelf());
}

// The ad tests, the ad debugger and the framework's extra screens are for developers: the
// player's menu does not offer them; a developer run does.
TEST_F(MainMenuSceneTest, DeveloperScreensAreOnlyOfferedInDeveloperMode) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        engine::DeveloperMode::SetEnabled(developer);
        LoadMainMenu();
        for (const char* button : {"AdTests", "AdDebugger", "Challenges"}) {
            engine::SceneObject* b = Top("Canvas")->FindChild("MainMenu")->FindChild(button);
            ASSERT_NE(b, nullptr) << button;
            EXPECT_EQ(b->ActiveSelf(), developer) << button;
        }
        EXPECT_TRUE(Top("Canvas")->FindChild("MainMenu")->FindChild("Play")->ActiveSelf());
    }
    engine::DeveloperMode::SetEnabled(false);
}

}  // namespace
}  // namespace game
