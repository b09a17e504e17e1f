#pragma once

#include <string_view>

#include "engine/core/TypeBuilder.h"

namespace game {

// The ad networks a schedule can name. Only AppLovin has an adapter; the others pass every
// request on to the next network of the failure stack.
enum class AdvertisementType {
    NONE,
    Admob,  // also every word the schedule uses that is not one of the others
    Chartboost,
    UnityAd,
    AppLovin,
    AdColony,
    Vungle,
    IconAd,
    FacebookAd,
};
CROPLINE_ENUM(AdvertisementType, "NONE", "Admob", "Chartboost", "UnityAd", "AppLovin", "AdColony",
              "Vungle", "IconAd", "FacebookAd")

inline constexpr int kAdvertisementTypeCount = 9;

// The value's name as debug lines write it ("NONE", "Admob", ...).
const char* AdvertisementTypeName(AdvertisementType type);

// The schedule's network word, without regard to case ("None" gives NONE); every other
// word, a word with blanks around it included, gives Admob.
AdvertisementType AdvertisementTypeFromWord(std::string_view word);
bool IsKnownAdvertisementTypeWord(std::string_view word);

}  // namespace game
