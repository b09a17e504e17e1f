// Stored date texts ("12/23/2026 3:13:42 PM" and whatever else a store may hold).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::DateTime parsed;
    if (engine::DateTime::TryParse(text, parsed)) {
        // What parses must print and parse back to the same second.
        engine::DateTime again;
        if (!engine::DateTime::TryParse(parsed.ToGeneralString(), again) ||
            again.Ticks() / engine::DateTime::TicksPerSecond !=
                parsed.Ticks() / engine::DateTime::TicksPerSecond) {
            __builtin_trap();
        }
    }
    (void)engine::DateTime::ParseOrMin(text).AddHours(24.0).SecondsSince(
        engine::DateTime::MinValue());
    return 0;
}
