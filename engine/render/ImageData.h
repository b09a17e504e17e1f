#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

// A decoded picture in memory: RGBA8, rows from the top. No GL: the UI reads sizes from
// it, tools write it, the renderer uploads it.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    // Decodes PNG, JPEG, TGA or BMP bytes; false with the reason in `error`.
    static bool Decode(const std::uint8_t* bytes, std::size_t size, ImageData& out,
                       std::string& error);
    static bool LoadFile(const std::filesystem::path& file, ImageData& out, std::string& error);
    // A texture by resource name: content/textures/NAME.png (or .jpg, .tga); the name may
    // hold sub-folders but never leaves the folder. `error` names the file and the problem.
    static bool Load(const std::string& name, ImageData& out, std::string& error);
    static std::filesystem::path Find(const std::string& name);
    // Writes a PNG; false with the reason.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace engine
