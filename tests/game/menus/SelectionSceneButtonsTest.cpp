/*
 * Checks the level selection screen: which button layout it shows, which levels it opens, and what
 * it stores when the player chooses a level or goes to the store. The fixture builds the screen
 * hidden, fills in its layouts and then activates it, so that it starts with everything in place.
 * The tests prepare settings and stored values first, since the screen reads them as it starts,
 * and afterwards compare the buttons and the stored scene names.
 */
#include "game/menus/SelectionSceneButtons.h"

#include "engine/ui/Toggle.h"
#include "game/menus/LevelSelectionButton.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// A framework selection screen with two button layouts of `levels` buttons each.
class SelectionSceneButtonsTest : public MenusTest {
protected:
    SelectionSceneButtons* Screen(int levels, bool withParents = true) {
        // Kept hidden while it is built: the screen must not start before its list of layouts is
        // complete.
        engine::SceneObject* o = Hidden("Selection");
        auto* screen = o->AddComponent<SelectionSceneButtons>();
        if (withParents) {
            for (const char* layout : {"Simple", "Scrollable"}) {
                engine::SceneObject* parent = Make(layout, o);
                for (int i = 0; i < levels; ++i) {
                    engine::SceneObject* b = Make("Level" + std::to_string(i + 1), parent);
                    b->AddComponent<engine::Button>();
                    // The lock is a child of its button, where Open() looks for it by name.
                    b->AddComponent<LevelSelectionButton>()->Lock = Make("Lock", b)->Handle();
                }
                screen->LevelButtonStyleParents.push_back(parent->Handle());
            }
        }
        o->SetActive(true);
        Frames(1);
        return screen;
    }
    // Tells whether level i can be pressed, and checks along the way that the lock shows exactly
    // when it can't. The index counts from 0, so index 0 is the object "Level1".
    static bool Open(SelectionSceneButtons* s, int i) {
        engine::SceneObject* b = s->LevelButtons[static_cast<std::size_t>(i)].Get();
        const bool interactable = b->GetComponent<engine::Button>()->interactable();
        EXPECT_EQ(interactable, !b->FindChild("Lock")->ActiveSelf()) << i;
        return interactable;
    }
};

TEST_F(SelectionSceneButtonsTest, AFreshInstallHasExactlyOneOpenLevel) {
    StoredKeys::Set(StoredKeys::TotalLevels, 10);
    SelectionSceneButtons* s = Screen(10);
    // Nothing was stored under this key before, so the screen itself wrote the 1 that opens the
    // first level.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UnlockedLevelsCount), 1);
    ASSERT_EQ(s->LevelButtons.size(), 10u);
    EXPECT_TRUE(Open(s, 0));
    for (int i = 1; i < 10; ++i) {
        EXPECT_FALSE(Open(s, i));
    }
}

TEST_F(SelectionSceneButtonsTest, TheSettingsPickTheLayoutAndTheCountOpensLevels) {
    ZEKTGameplaySettings settings;
    settings.SetSelectionScreenButtonsType(SelectionScreenButtonsType::ScrollableButtons);
    ZEKTGameplaySettings::SetInstance(settings);
    StoredKeys::Set(StoredKeys::TotalLevels, 10);
    StoredKeys::Set(StoredKeys::UnlockedLevelsCount, 10);
    SelectionSceneButtons* s = Screen(10);
    // The layouts were added as simple, then scrollable, so the scrollable setting must pick index
    // 1 and hide index 0.
    EXPECT_EQ(s->SelectedLevelButtonStyle, 1);
    EXPECT_FALSE(s->LevelButtonStyleParents[0].Get()->ActiveSelf());
    EXPECT_TRUE(s->LevelButtonsParent.Get()->ActiveSelf());
    EXPECT_EQ(s->LevelButtonsParent.Get()->Name(), "Scrollable");
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Open(s, i));
    }
}

TEST_F(SelectionSceneButtonsTest, WithoutLayoutsTheScreenDoesNothing) {
    SelectionSceneButtons* s = Screen(0, false);
    EXPECT_TRUE(s->NotUsed);
    // A screen without layouts marks itself unused and stops before it stores the starting count
    // that a working screen would write.
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::UnlockedLevelsCount));
}

TEST_F(SelectionSceneButtonsTest, TheChosenLevelIsStoredAndPlayedThroughTheLoadingScene) {
    SelectionSceneButtons* s = Screen(3);
    s->LevelDidSelected(2);
    s->NextButtonPressed();
    // The number is stored just as it was passed in.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedLevel), 2);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName), "Gameplay");
}

// The store opened from the selection screen leads back to the scene that hosts the screen:
// the game's bonus levels have a scene of their own beside the farm's "LevelSelection".
TEST_F(SelectionSceneButtonsTest, TheStoreRemembersTheSceneThatHostsTheScreen) {
    for (const char* host : {"FrameworkLevelSelection", "LevelSelection"}) {
        SCOPED_TRACE(host);
        Frames(2);  // the switch asked for by the round before
        // The scene is replaced before the screen is built, so the screen is created in the scene
        // whose name it has to store.
        world.ReplaceActiveScene(std::make_unique<engine::Scene>(host));
        SelectionSceneButtons* s = Screen(3);
        s->StoreButtonPressed();
        EXPECT_EQ(StoredKeys::Get(StoredKeys::StoreBackScene), host);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName), "Store");
        s->ProductsPurchaseButtonPressed();
        // Unlike the store, the product purchase page leads back to the main menu from either
        // host.
        EXPECT_EQ(StoredKeys::Get(StoredKeys::ProductBackScene), "MainMenu");
    }
}

}  // namespace
}  // namespace game
