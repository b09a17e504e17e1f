#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// One icon advertisement of the schedule: a picture that opens a store page when pressed.
struct IconAd {
    CROPLINE_RECORD(IconAd)
    std::string IconURL;       // address of the icon picture
    std::string PlayStoreURL;  // address opened when the icon is pressed

    static void Bind(engine::TypeBuilder<IconAd>& t) {
        t.Field("IconURL", &IconAd::IconURL).Field("PlayStoreURL", &IconAd::PlayStoreURL);
    }
    bool operator==(const IconAd&) const = default;
};

}  // namespace game
