/*
 * Runs the main menu from stored keys: Start hides the panels, fills in missing defaults, then
 * sets up the sound switch and the player's name from what is stored. The button handlers change
 * the screen and write the same keys, so the next start shows the state the player left. Both name
 * entries and the start path meet in Greet, which is the one place that shows the greeting.
 * Settings and garage are panels switched within this scene, while play loads another one.
 */
#include "game/menus/MainMenuUI.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/links/UrlOpener.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AppLovinAdHander.h"
#include "game/base/MenuObjects.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MainMenuUI)

void MainMenuUI::Bind(engine::TypeBuilder<MainMenuUI>& t) {
    using M = MainMenuUI;
    t.Field("GameSounds", &M::GameSounds)
        .Field("Setting", &M::Setting)
        .Field("soundToggle", &M::soundToggle)
        .Field("SOn", &M::SOn)
        .Field("SOff", &M::SOff)
        .Field("InputText", &M::InputText)
        .Field("NameField", &M::NameField)
        .Field("HelloNameText", &M::HelloNameText)
        .Field("EnterNameFullScreen", &M::EnterNameFullScreen)
        .Field("InputTextFullScreen", &M::InputTextFullScreen)
        .Field("loading", &M::loading)
        .Field("MainMenu", &M::MainMenu)
        .Field("VehicleSelection", &M::VehicleSelection)
        .Method("InitSounds", &M::InitSounds)
        .Method("InitNameController", &M::InitNameController)
        .Method("Cross", &M::Cross)
        .Method("FullScreenNameController", &M::FullScreenNameController)
        .Method("NameController", &M::NameController)
        .Method("PlayClick", &M::PlayClick)
        .Method("SettingClick", &M::SettingClick)
        .Method("BackClick", &M::BackClick)
        .Method("StoreClick", &M::StoreClick)
        .Method("SoundToggleClick", &M::SoundToggleClick)
        .Method("showFullNameScreen", &M::showFullNameScreen)
        .Method("openLink", &M::openLink)
        .Method("MoreAppsButtonPressed", &M::MoreAppsButtonPressed)
        .Method("ApplovinDebugger", &M::ApplovinDebugger);
}

void MainMenuUI::Start() {
    if (!StoredKeys::Has(StoredKeys::Sound)) {
        StoredKeys::Set(StoredKeys::Sound, 0);
    }
    menu::SetShown(loading, false);
    menu::SetShown(Setting, false);
    // Hidden until a real name is known; Greet enables it again.
    if (engine::Text* hello = HelloNameText.Get()) {
        hello->SetEnabled(false);
    }
    // A key never written reads as 0, so this block runs on the first start and then marks itself
    // done by storing 1.
    if (StoredKeys::Get(StoredKeys::FirstTime) == 0) {
        StoredKeys::Set(StoredKeys::FirstTime, 1);
        StoredKeys::Set(StoredKeys::ShowHelp, 0);
    }
    if (StoredKeys::Get(StoredKeys::Sound) == 1) {
        engine::AudioListener::SetVolume(0.0f);
    }
    InitSounds();
    InitNameController();
}

// Derives everything from the stored "GameSounds" value, where 0 means on. A stored 1 gives volume
// 0, SOn hidden, SOff shown and the switch off; a stored 0 gives volume 1 and the reverse.
void MainMenuUI::InitSounds() {
    const bool muted = StoredKeys::Get(StoredKeys::GameSounds) != 0;
    engine::AudioListener::SetVolume(muted ? 0.0f : 1.0f);
    menu::SetShown(SOn, !muted);
    menu::SetShown(SOff, muted);
    // The switch shows the stored state, so that its first press changes it.
    if (engine::Toggle* toggle = soundToggle.Get()) {
        // Set without notifying, so that bringing the switch in line with the stored state does
        // not count as a press and run its handler.
        toggle->SetIsOnWithoutNotify(!muted);
    }
}

// On a first run the empty name becomes "Player", is read back, and leaves the full-screen entry
// open with no greeting. As long as "Player" stays stored, each later start asks again, even if
// the player typed that very word. Any other name, such as "Ann", skips both branches and is
// greeted.
void MainMenuUI::InitNameController() {
    menu::SetShown(EnterNameFullScreen, false);
    if (StoredKeys::Get(StoredKeys::UserName).empty()) {
        StoredKeys::Set(StoredKeys::UserName, kDefaultName);
        menu::SetShown(EnterNameFullScreen, true);
    }
    const std::string name = StoredKeys::Get(StoredKeys::UserName);
    if (name == kDefaultName) {
        menu::SetShown(EnterNameFullScreen, true);
        return;
    }
    Greet(name);
}

// Shows the greeting and removes the inline name field, which is no longer needed once a name is
// in use. For "Ann" the text reads "Hello  Ann", with the two spaces that are part of kGreeting.
void MainMenuUI::Greet(const std::string& name) {
    if (engine::Text* hello = HelloNameText.Get()) {
        hello->SetEnabled(true);
        hello->text = kGreeting + name;
    }
    menu::SetShown(NameField, false);
}

// Reads the full-screen field, not the inline one that NameController uses. An empty entry is
// greeted and stored too, and InitNameController turns it back into "Player" on the next start.
void MainMenuUI::FullScreenNameController() {
    menu::SetShown(EnterNameFullScreen, false);
    const std::string typed = menu::TextOf(InputTextFullScreen);
    Greet(typed);
    StoredKeys::Set(StoredKeys::UserName, typed);
}

void MainMenuUI::NameController() {
    const std::string typed = menu::TextOf(InputText);
    Greet(typed);
    StoredKeys::Set(StoredKeys::UserName, typed);
}

// Closes the entry without storing or greeting, so a name still at "Player" brings the entry back
// on the next start.
void MainMenuUI::Cross() {
    menu::SetShown(EnterNameFullScreen, false);
}

void MainMenuUI::showFullNameScreen() {
    menu::SetShown(EnterNameFullScreen, true);
}

void MainMenuUI::Click() {
    if (SoundController* sounds = GameSounds.Get()) {
        sounds->PlayClick();
    }
}

void MainMenuUI::SoundToggleClick() {
    Click();
    engine::Toggle* toggle = soundToggle.Get();
    // A missing switch counts as on, so the handler then turns the sound on. The stored values are
    // inverted: with the switch off, volume becomes 0 and both keys become 1; with it on, volume
    // becomes 1 and both keys become 0.
    const bool on = toggle ? toggle->isOn() : true;
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    StoredKeys::Set(StoredKeys::Sound, on ? 0 : 1);
    menu::SetShown(SOff, !on);
    menu::SetShown(SOn, on);
    StoredKeys::Set(StoredKeys::GameSounds, on ? 0 : 1);
}

void MainMenuUI::SettingClick() {
    Click();
    menu::SetShown(Setting, true);
}

void MainMenuUI::BackClick() {
    Click();
    menu::SetShown(Setting, false);
}

void MainMenuUI::StoreClick() {
    menu::SetShown(MainMenu, false);
    menu::SetShown(VehicleSelection, true);
}

void MainMenuUI::PlayClick() {
    menu::SetShown(Setting, false);
    // The loading panel goes up before the load is requested, so it covers the menu meanwhile.
    // This path calls SceneManager directly instead of going through ZEKTApplication::LoadLevel.
    menu::SetShown(loading, true);
    Click();
    engine::SceneManager::LoadScene(std::string(SceneNames::LevelSelection));
    AdInitializer::ShowStartButtonPressAdd();
    AdInitializer::LogLevelStartEvent(std::string(StoredKeys::LevelNo.name));
}

void MainMenuUI::openLink(const std::string& str) {
    engine::UrlOpener::Open(str);
}

void MainMenuUI::MoreAppsButtonPressed() {
    AdInitializer::MoreAppsButtonPress();
}

void MainMenuUI::ApplovinDebugger() {
    AppLovinAdHander::Instance().ShowApplovinDubuger();
}

}  // namespace game
