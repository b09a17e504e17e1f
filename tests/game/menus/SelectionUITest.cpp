/*
 * Builds a level selection by hand, opens it over stored keys set beforehand, and reads back which
 * buttons are locked, marked and tinted. The stored keys carry the state: LockFrom is the highest
 * open index and LevelNo the chosen one, both counted from 0. A test that needs other values must
 * store them before it calls Selection, which activates the screen and runs a frame.
 */
#include "game/menus/SelectionUI.h"

#include <vector>

#include "engine/scene/SceneManager.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// A level selection of `count` buttons laid out as the scene does: child 0 holding the
// frame image, child 1 the lock, child 2 the selection marker.
class SelectionUITest : public MenusTest {
protected:
    SelectionUI* Selection(int count) {
        // Stays inactive while the buttons and the loading object are attached, so the component
        // first runs with its references complete.
        engine::SceneObject* o = Hidden("LevelSelection");
        auto* ui = o->AddComponent<SelectionUI>();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* button = Make("Level" + std::to_string(i + 1), o);
            Make("Frame", Make("Body", button))->AddComponent<engine::Image>();
            Make("Lock", button);
            Make("Selected", button);
            ui->Levels.push_back(button->Handle());
        }
        ui->loading = Make("Loading", o)->Handle();
        o->SetActive(true);
        Frames(1);
        return ui;
    }
    static engine::SceneObject* Button(SelectionUI* ui, int i) {
        return ui->Levels[static_cast<std::size_t>(i)].Get();
    }
    static bool Locked(SelectionUI* ui, int i) { return Button(ui, i)->Child(1)->ActiveSelf(); }
    static bool Marked(SelectionUI* ui, int i) { return Button(ui, i)->Child(2)->ActiveSelf(); }
    // The image sits one level further down, under the Body that is child 0, so these lookups
    // depend on the order of the Make calls in Selection.
    static engine::Color Frame(SelectionUI* ui, int i) {
        return Button(ui, i)->Child(0)->Child(0)->GetComponent<engine::Image>()->color;
    }
};

TEST_F(SelectionUITest, AFreshInstallShowsLevelOneChosenAndEveryOtherLevelLocked) {
    SelectionUI* ui = Selection(30);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalLevels), 30);
    EXPECT_FALSE(ui->loading.Get()->ActiveSelf());
    EXPECT_TRUE(Marked(ui, 0));
    EXPECT_EQ(Frame(ui, 0), (engine::Color{1.0f, 0.64705884f, 0.0f, 1.0f}));
    EXPECT_FALSE(Locked(ui, 0));
    for (int i = 1; i < 30; ++i) {
        EXPECT_TRUE(Locked(ui, i)) << i;
        EXPECT_FALSE(Marked(ui, i)) << i;
        EXPECT_EQ(Frame(ui, i), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f})) << i;
    }
}

TEST_F(SelectionUITest, OnlyOpenLevelsCanBeChosen) {
    StoredKeys::Set(StoredKeys::LockFrom, 4);
    StoredKeys::Set(StoredKeys::LevelNo, 2);
    SelectionUI* ui = Selection(30);
    EXPECT_TRUE(Marked(ui, 2));
    struct Case {
        int pressed;
        int chosen;
    };
    // The frontier (4) is open, the level above it is not, the last level is locked.
    for (Case c : {Case{4, 4}, Case{5, 4}, Case{29, 4}, Case{0, 0}, Case{-1, 0}, Case{30, 0}}) {
        // With 30 levels and LockFrom at 4, presses of 5 and 29 are refused and the choice stays
        // 4; 0 is accepted, then -1 and 30 fall outside the list and leave 0. All cases share one
        // screen, so their order matters.
        ui->LevelBPressed(c.pressed);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::LevelNo), c.chosen) << c.pressed;
        EXPECT_EQ(ui->LevelNo, c.chosen);
        EXPECT_TRUE(Marked(ui, c.chosen));
    }
    // The last accepted press was 0, so the mark that 4 held earlier must be gone.
    EXPECT_FALSE(Marked(ui, 4));
    EXPECT_TRUE(Locked(ui, 5));
    EXPECT_FALSE(Locked(ui, 4));
}

TEST_F(SelectionUITest, TheLastLevelIsOpenOnceEverythingIsUnlocked) {
    StoredKeys::Set(StoredKeys::LockFrom, 29);
    SelectionUI* ui = Selection(30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(Locked(ui, i)) << i;
    }
    ui->LevelBPressed(29);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LevelNo), 29);
}

TEST_F(SelectionUITest, TheStoredSoundSwitchSetsTheListenerVolume) {
    StoredKeys::Set(StoredKeys::GameSounds, 1);
    Selection(3);
    // The stored value is inverted: 1 silences the listener and 0 gives full volume.
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    StoredKeys::Set(StoredKeys::GameSounds, 0);
    Selection(3);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

}  // namespace
}  // namespace game
