#pragma once

#include <cstddef>
#include <string>

#include "engine/render/ImageData.h"

namespace engine {

// Decodes pictures that come from outside the game (downloaded icons) with the system's
// PNG, JPEG and GIF libraries, which are hardened and fuzzed by their own projects. The
// game's own textures go through ImageData instead.
//
// Guarantees: the picture's size is read from its header and refused before any pixel
// memory is taken when it holds more than `maxPixels` pixels; a progressive JPEG with more
// than kMaxJpegScans scans is refused (each scan walks the whole picture again), and so is
// a JPEG cut short, which the library would finish in grey; a GIF
// yields its first frame on its logical screen. Every failure of a library, including its
// error jumps, ends as false with a reason that names the format.
class PictureDecoder {
public:
    static constexpr int kMaxJpegScans = 500;

    static bool Decode(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                       std::string& error);

private:
    static bool DecodePng(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                          std::string& error);
    static bool DecodeJpeg(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                           std::string& error);
    static bool DecodeGif(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                          std::string& error);
};

}  // namespace engine
