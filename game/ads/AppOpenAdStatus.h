#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// State of the app-open ad. Destroyed is never entered.
enum class AppOpenAdStatus {
    NONE,
    Loading,
    Loaded,
    LoadedFailed,
    DisplayFailed,
    Shown,
    Closed,
    Destroyed
};
CROPLINE_ENUM(AppOpenAdStatus, "NONE", "Loading", "Loaded", "LoadedFailed", "DisplayFailed",
              "Shown", "Closed", "Destroyed")

}  // namespace game
