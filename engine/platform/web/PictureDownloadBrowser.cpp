// The picture download in the browser: the page's fetch() moves the bytes and the browser's
// own decoder (createImageBitmap) turns them into pixels, under the same caps on time, file
// size and picture size as the desktop's transfer (web/cropline.js, croplinePictures).
// Everything is polled from Poll(): the page's script never calls back into an object
// that may be gone.
#include <emscripten.h>

#include <cstdint>
#include <sstream>

#include "engine/platform/net/PictureDownload.h"

namespace engine {
namespace {

int JobOf(void* handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace

PictureDownload::~PictureDownload() {
    if (easy_ != nullptr) {
        EM_ASM({ Module.croplinePictures.forget($0); }, JobOf(easy_));
    }
}

void PictureDownload::Begin() {
    const double timeoutMs = limits_.timeoutSeconds > 0 ? limits_.timeoutSeconds * 1000.0 : 1.0;
    const int job = EM_ASM_INT(
        { return Module.croplinePictures.start(UTF8ToString($0), $1, $2, $3); }, address_.c_str(),
        static_cast<double>(limits_.maxBytes), timeoutMs, static_cast<double>(limits_.maxPixels));
    easy_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(job));
}

std::size_t PictureDownload::Receive(char*, std::size_t, std::size_t, void*) {
    return 0;  // the page's script receives the bytes
}

bool PictureDownload::Poll() {
    if (done_) {
        return true;
    }
    const int job = JobOf(easy_);
    const int state = EM_ASM_INT({ return Module.croplinePictures.state($0); }, job);
    if (state == 0) {
        return false;
    }
    if (state == 1) {
        const int w = EM_ASM_INT({ return Module.croplinePictures.width($0); }, job);
        const int h = EM_ASM_INT({ return Module.croplinePictures.height($0); }, job);
        image_.width = w;
        image_.height = h;
        image_.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        EM_ASM({ Module.croplinePictures.copyPixels($0, $1); }, job, image_.pixels.data());
        Finish("");
    } else {
        std::string why(static_cast<std::size_t>(EM_ASM_INT(
                            { return lengthBytesUTF8(Module.croplinePictures.error($0)); }, job)),
                        '\0');
        EM_ASM({ stringToUTF8(Module.croplinePictures.error($0), $1, $2); }, job, why.data(),
               static_cast<int>(why.size()) + 1);
        Finish(why.empty() ? "the download failed" : why);
    }
    EM_ASM({ Module.croplinePictures.forget($0); }, job);
    easy_ = nullptr;
    return true;
}

void PictureDownload::Finish(const std::string& error) {
    done_ = true;
    error_ = error.empty() ? std::string() : address_ + ": " + error;
    body_.clear();
}

// A page cannot block: this looks once and says whether the transfer has ended.
bool PictureDownload::WaitFor(double) {
    return Poll();
}

bool PictureDownload::DecodePicture(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                                    std::string& error) {
    if (bytes.empty()) {
        error = "the picture is empty";
        return false;
    }
    ImageData decoded;
    if (!ImageData::Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                           decoded, error)) {
        return false;
    }
    const auto pixels =
        static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height);
    if (decoded.width <= 0 || decoded.height <= 0 || pixels > maxPixels) {
        error = "the picture is " + std::to_string(decoded.width) + " x " +
                std::to_string(decoded.height) + " pixels, more than " + std::to_string(maxPixels);
        return false;
    }
    out = std::move(decoded);
    return true;
}

}  // namespace engine
