#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundController.h"

namespace game {

// The game's main menu: the player's name (an inline field and a full-screen entry), the
// greeting, the sound switch with its two icons, the settings panel, the garage panel, the
// play button to the level selection, and the links.
//
// Sound: "Sound" and "GameSounds" hold the same switch (1 = off); the listener volume is 0
// while either says off at start, and the toggle keeps both equal. Name: an empty stored
// name is replaced by "Player", and "Player" opens the full-screen entry; a name entered
// is stored as typed, empty included, and greeted at once.
class MainMenuUI : public engine::Component {
    CROPLINE_COMPONENT(MainMenuUI, engine::Component)
public:
    static constexpr const char* kDefaultName = "Player";
    static constexpr const char* kGreeting = "Hello  ";

    engine::ComponentRef<SoundController> GameSounds;
    engine::ObjectHandle Setting;
    engine::ComponentRef<engine::Toggle> soundToggle;
    engine::ObjectHandle SOn;
    engine::ObjectHandle SOff;
    engine::ComponentRef<engine::Text> InputText;
    engine::ObjectHandle NameField;
    engine::ComponentRef<engine::Text> HelloNameText;
    engine::ObjectHandle EnterNameFullScreen;
    engine::ComponentRef<engine::Text> InputTextFullScreen;
    engine::ObjectHandle loading;
    engine::ObjectHandle MainMenu;
    engine::ObjectHandle VehicleSelection;

    // Icons, listener volume and the switch's own state from "GameSounds".
    void InitSounds();
    // The greeting, or the full-screen entry when no real name is stored yet.
    void InitNameController();

    void Cross();
    void FullScreenNameController();
    void NameController();
    void PlayClick();
    void SettingClick();
    void BackClick();
    void StoreClick();
    void SoundToggleClick();
    void showFullNameScreen();
    // Opens the address in the system browser (web and store addresses only).
    void openLink(const std::string& str);
    // The maker's developer page in the app store.
    void MoreAppsButtonPressed();
    void ApplovinDebugger();

    static void Bind(engine::TypeBuilder<MainMenuUI>& t);

protected:
    void Start() override;

private:
    void Click();
    void Greet(const std::string& name);
};

}  // namespace game
