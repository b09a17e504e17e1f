#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// Whether a scene wants the banner on screen.
enum class BannerDisplay { Show, Hiden };
CROPLINE_ENUM(BannerDisplay, "Show", "Hiden")

}  // namespace game
