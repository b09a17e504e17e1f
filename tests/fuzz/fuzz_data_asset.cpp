// Data asset files (app settings, gameplay settings, styles): bytes → a typed record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    engine::Log::ClearCapture();
    engine::ContentError error;
    engine::Resources::ReadDataAsset(std::string(reinterpret_cast<const char*>(data), size),
                                     "fuzz.json", nullptr, error);
    return 0;
}
