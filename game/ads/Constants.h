#pragma once

#include <string>

namespace game {

// AdColony identifiers the ads start-up copies from the settings; nothing else reads them.
struct Constants {
    static inline std::string AppID;
    static inline std::string InterstitialZoneID;
};

}  // namespace game
