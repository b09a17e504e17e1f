// The publisher's brands file: bytes → brand entries or error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/ads/BrandsFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::BrandsFileReadResult result =
        game::ReadBrandsFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.ok && result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
