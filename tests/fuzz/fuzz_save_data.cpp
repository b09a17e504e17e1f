// The save file "SaveData.xml": bytes → record; what reads must write and read back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "game/savefile/UserData.h"

namespace {

// Comparing bits catches a lost sign on zero, which == would miss; NaNs are matched as a class
// because their payload bits need not survive as text.
bool Same(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<game::UserData> read =
        game::UserData::FromXml(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!read) {
        // A refusal must come with a reason, so a failed read that leaves the error empty counts
        // as a failure too.
        if (error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    // The error text is reused but not looked at here: a failed second read shows as an empty
    // optional.
    const std::optional<game::UserData> again = game::UserData::FromXml(read->ToXml(), error);
    if (!again || again->_iUser.name != read->_iUser.name ||
        !Same(again->_iUser.x, read->_iUser.x) || !Same(again->_iUser.y, read->_iUser.y) ||
        !Same(again->_iUser.z, read->_iUser.z)) {
        __builtin_trap();
    }
    return 0;
}
