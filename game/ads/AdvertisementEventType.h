#pragma once

#include <string_view>

#include "engine/core/TypeBuilder.h"

namespace game {

// The game moments an ad can be tied to in the ad schedule.
enum class AdvertisementEventType {
    Default,  // any word the schedule uses that is not one of the others; never raised
    GameStart,
    PlayButtonPress,
    SelectionScene,
    GameplayStart,
    GamePause,
    GameComplete,
    GameFail,
    GameplayHome,
    MainMenuExitDialogue,
    GameplayExitDialogue,
};
CROPLINE_ENUM(AdvertisementEventType, "Default", "GameStart", "PlayButtonPress", "SelectionScene",
              "GameplayStart", "GamePause", "GameComplete", "GameFail", "GameplayHome",
              "MainMenuExitDialogue", "GameplayExitDialogue")

// The value's name, as written in debug lines and in the "<name>SkipCount" stored keys.
const char* AdvertisementEventTypeName(AdvertisementEventType type);

// The schedule's event word, without regard to case; every other word gives Default.
AdvertisementEventType AdvertisementEventTypeFromWord(std::string_view word);
// True when the word names a value other than through the Default fallback.
bool IsKnownAdvertisementEventWord(std::string_view word);

}  // namespace game
