// The framework's pieces of the game's main menu scene (content/scenes/MainMenu.json): the
// icon ad's place, the start-up dialogue watchers and the banner switches, as the scene wires
// them.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace game
