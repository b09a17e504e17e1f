// The level list XML: bytes → levels; what reads must write and read back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "game/savefile/LevelContainer.h"

namespace {

// Two NaNs count as equal whatever their bits, because text need not carry a NaN's payload. Other
// values are compared bit by bit, so 0.0 and -0.0 differ although == would call them equal.
bool Same(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initializer of a static runs once per process, so the echo is switched off on the first
    // input only.
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    // The fuzzer calls this function repeatedly in one process; without this, captured lines would
    // pile up from input to input.
    engine::Log::ClearCapture();
    const std::optional<game::LevelContainer> read = game::LevelContainer::LoadFromText(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    const std::optional<game::LevelContainer> again =
        game::LevelContainer::LoadFromText(read->ToXml());
    // The sizes must agree before the loop below may index both lists with one counter.
    if (!again || again->Levels.size() != read->Levels.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < read->Levels.size(); ++i) {
        const game::Level& a = read->Levels[i];
        const game::Level& b = again->Levels[i];
        if (a.DifficultyFactor != b.DifficultyFactor ||
            !Same(a.StartPosition.x, b.StartPosition.x) ||
            !Same(a.StartPosition.y, b.StartPosition.y) ||
            !Same(a.StartPosition.z, b.StartPosition.z)) {
            __builtin_trap();
        }
    }
    return 0;
}
