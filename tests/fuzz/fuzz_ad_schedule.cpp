// Ad schedule files (the publisher's XML, downloaded or packaged): bytes → schedule or error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/ads/AdScheduleReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::AdScheduleReadResult plain = game::ReadAdSchedule(bytes);
    const game::AdScheduleReadResult linted = game::ReadAdSchedule(bytes, true);
    // Collecting the lint's problems never changes whether the file is accepted, and a
    // refused file always says why.
    if (plain.schedule.has_value() != linted.schedule.has_value() ||
        (!plain.schedule && plain.error.empty())) {
        __builtin_trap();
    }
    return 0;
}
