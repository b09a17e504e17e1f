// Downloaded icon pictures (PNG, JPEG, GIF): bytes → pixels or a reason, as a download does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/net/PictureDownload.h"
#include "engine/render/ImageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A smaller pixel limit than a download's keeps each run fast; the header check that
    // enforces it is the same code.
    constexpr std::size_t kMaxPixels = 1024 * 1024;
    engine::ImageData image;
    std::string error;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (engine::PictureDownload::DecodePicture(bytes, kMaxPixels, image, error)) {
        const std::size_t pixels =
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        if (image.width <= 0 || image.height <= 0 || pixels > kMaxPixels ||
            image.pixels.size() != pixels * 4) {
            __builtin_trap();
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
