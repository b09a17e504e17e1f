#pragma once

#include <cstdint>
#include <string>

#include "game/ads/AdvertisementType.h"

namespace game {

// One network entry of a schedule event: its weight and, once computed, its half-open range
// [RandomRangeStart, RandomRangeEnd) of the random draw.
struct AdvertisementInfo {
    AdvertisementType Type = AdvertisementType::NONE;
    std::string RawType;  // the network word as written
    std::int32_t Percentage = 0;
    std::int32_t RandomRangeStart = 0;
    std::int32_t RandomRangeEnd = 0;
};

}  // namespace game
