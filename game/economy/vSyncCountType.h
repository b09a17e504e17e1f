#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// How many display refreshes a frame waits for: none, every one, every second one.
enum class vSyncCountType { DontvSync = 0, EqualOfRefreshRate = 1, HalfOfRefreshRate = 2 };
CROPLINE_ENUM(vSyncCountType, "DontvSync", "EqualOfRefreshRate", "HalfOfRefreshRate")

}  // namespace game
