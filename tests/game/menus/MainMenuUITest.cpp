/*
 * Covers the main menu's first start, name entry, sound switch, panels and links. Menu() wires a
 * complete menu under a hidden root, shows it and runs one frame, so start-up sees whatever the
 * test has stored beforehand. Destroying the menu and calling Menu() again acts as a later visit,
 * because the store outlives the object. The sound keys are inverted: 0 means audible and 1 means
 * muted, and icons, switch and listener volume have to agree with them.
 */
#include "game/menus/MainMenuUI.h"

#include "engine/platform/links/UrlOpener.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// The base fixture gives each test an empty store, so Menu() is a first start unless the test
// writes keys before calling it.
class MainMenuUITest : public MenusTest {
protected:
    // A main menu with every part; started by the first frame.
    MainMenuUI* Menu() {
        engine::SceneObject* o = Hidden("MainMenu");
        auto* menu = o->AddComponent<MainMenuUI>();
        // Settings, like the loading panel below, starts out active, so finding them hidden later
        // proves that start-up hid them.
        menu->Setting = Make("Settings", o)->Handle();
        menu->SOn = Make("SoundOn", o)->Handle();
        menu->SOff = Make("SoundOff", o)->Handle();
        menu->soundToggle = Make("SoundToggle", o)->AddComponent<engine::Toggle>();
        menu->NameField = Make("NameField", o)->Handle();
        menu->InputText = MakeText("NameText", o);
        menu->HelloNameText = MakeText("Hello", o);
        engine::SceneObject* full = Make("EnterName", o);
        menu->EnterNameFullScreen = full->Handle();
        menu->InputTextFullScreen = MakeText("Typed", full);
        menu->loading = Make("Loading", o)->Handle();
        menu->MainMenu = Make("Panel", o)->Handle();
        // Starts hidden so that StoreClick has something to reveal.
        menu->VehicleSelection = Hidden("Garage", o)->Handle();
        o->SetActive(true);
        Frames(1);
        return menu;
    }
    static bool Shown(const engine::ObjectHandle& h) { return h.Get()->ActiveSelf(); }
};

TEST_F(MainMenuUITest, TheFirstStartWritesItsKeysAndAsksForAName) {
    MainMenuUI* menu = Menu();
    // Has tells a 0 that was written from a key that was never stored.
    EXPECT_TRUE(StoredKeys::Has(StoredKeys::Sound));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Sound), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::FirstTime), 1);
    EXPECT_TRUE(StoredKeys::Has(StoredKeys::ShowHelp));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UserName), "Player");
    EXPECT_TRUE(Shown(menu->EnterNameFullScreen));
    EXPECT_FALSE(menu->HelloNameText->Enabled());
    EXPECT_FALSE(Shown(menu->Setting));
    EXPECT_FALSE(Shown(menu->loading));
    // Sound is on: the on icon, full volume, and the switch shows it.
    EXPECT_TRUE(Shown(menu->SOn));
    EXPECT_FALSE(Shown(menu->SOff));
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(menu->soundToggle->isOn());
}

TEST_F(MainMenuUITest, AnEmptyNameIsStoredAsTypedAndReplacedOnTheNextVisit) {
    MainMenuUI* menu = Menu();
    menu->InputTextFullScreen->text = "";
    // Takes the text of the full-screen field and stores it without a substitute; the default name
    // comes back only at the next start.
    menu->FullScreenNameController();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UserName), "");
    EXPECT_TRUE(StoredKeys::Has(StoredKeys::UserName));
    EXPECT_FALSE(Shown(menu->EnterNameFullScreen));
    EXPECT_EQ(menu->HelloNameText->text, "Hello  ");

    // The next menu starts from what this one stored, so it puts the default name back and asks
    // again.
    world.Destroy(menu->Owner());
    MainMenuUI* next = Menu();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UserName), "Player");
    EXPECT_TRUE(Shown(next->EnterNameFullScreen));
}

TEST_F(MainMenuUITest, ARealNameIsGreetedAndHidesTheNameField) {
    MainMenuUI* menu = Menu();
    menu->InputText->text = "Mira";
    // Reads the small input field, not the full-screen one, and hides that field once the name is
    // stored.
    menu->NameController();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::UserName), "Mira");
    EXPECT_TRUE(menu->HelloNameText->Enabled());
    EXPECT_EQ(menu->HelloNameText->text, "Hello  Mira");
    EXPECT_FALSE(Shown(menu->NameField));

    world.Destroy(menu->Owner());
    MainMenuUI* next = Menu();
    EXPECT_FALSE(Shown(next->EnterNameFullScreen));
    EXPECT_EQ(next->HelloNameText->text, "Hello  Mira");
    // With a name known the screen no longer opens by itself, but it can still be opened and
    // closed by hand.
    next->showFullNameScreen();
    EXPECT_TRUE(Shown(next->EnterNameFullScreen));
    next->Cross();
    EXPECT_FALSE(Shown(next->EnterNameFullScreen));
}

// Either key can mute: Sound at 0 alone would be audible, but GameSounds at 1 brings the volume to
// 0 and shows the off icon.
TEST_F(MainMenuUITest, GameSoundsMutesTheMenuEvenWithSoundOn) {
    StoredKeys::Set(StoredKeys::Sound, 0);
    StoredKeys::Set(StoredKeys::GameSounds, 1);
    MainMenuUI* menu = Menu();
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(Shown(menu->SOn));
    EXPECT_TRUE(Shown(menu->SOff));
    EXPECT_FALSE(menu->soundToggle->isOn());
}

TEST_F(MainMenuUITest, TheSoundSwitchKeepsBothKeysAndTheIconsTogether) {
    MainMenuUI* menu = Menu();
    // Links the switch to the menu, since pressing it only raises its own event. It is added after
    // start-up, so only the presses below reach it.
    menu->soundToggle->onValueChanged.AddListener([menu](bool) { menu->SoundToggleClick(); });
    menu->soundToggle->Press();  // off
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Sound), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::GameSounds), 1);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(Shown(menu->SOff));
    EXPECT_FALSE(Shown(menu->SOn));
    menu->soundToggle->Press();  // on again
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Sound), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::GameSounds), 0);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(Shown(menu->SOn));
}

TEST_F(MainMenuUITest, PanelsAndThePlayButton) {
    MainMenuUI* menu = Menu();
    menu->SettingClick();
    EXPECT_TRUE(Shown(menu->Setting));
    menu->BackClick();
    EXPECT_FALSE(Shown(menu->Setting));
    menu->StoreClick();
    EXPECT_FALSE(Shown(menu->MainMenu));
    EXPECT_TRUE(Shown(menu->VehicleSelection));
    // Opened again so that the next check shows PlayClick closing it.
    menu->SettingClick();
    menu->PlayClick();
    EXPECT_FALSE(Shown(menu->Setting));
    EXPECT_TRUE(Shown(menu->loading));
    // The scene switch waits for the end of a frame, while the loading panel is visible at once.
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
}

// A refused address leaves the last opened one in place, which is how the second check detects the
// refusal. The opener's record is shared, so it is reset before and after.
TEST_F(MainMenuUITest, LinksOpenWebAddressesOnly) {
    MainMenuUI* menu = Menu();
    engine::UrlOpener::Reset();
    menu->openLink("https://www.facebook.com/croplinegames");
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://www.facebook.com/croplinegames");
    menu->openLink("file:///etc/passwd");
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://www.facebook.com/croplinegames");
    engine::UrlOpener::Reset();
}

}  // namespace
}  // namespace game
