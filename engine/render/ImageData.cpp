/*
 * Reads, edits and writes RGBA8 pictures held in memory. A load by name runs from Load through
 * Find to a path, then through LoadFile to the bytes and Decode to the pixels. Failures come back
 * as false with a message, to which the outer steps add the file or the name.
 */
#include "engine/render/ImageData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/render/StbImage.h"

namespace engine {
namespace {

// Clamps before scaling so that out-of-range colours cannot wrap around; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Outside the picture this reads as clear, and SetPixel ignores the write, so callers need not
// clip.
Color ImageData::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    // The casts widen before multiplying, so the offset is not limited to int range.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void ImageData::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool ImageData::Decode(const std::uint8_t* bytes, std::size_t size, ImageData& out,
                       std::string& error) {
    // stb_image takes the length as an int, hence the upper limit.
    if (size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        error = size == 0 ? "the file is empty" : "the file is too large";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA whatever the file holds; channels receives the file's own count and
    // is not used.
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) {
        error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return false;
    }
    // out is touched only from here on, so a failed decode leaves the caller's picture as it was.
    out.width = w;
    out.height = h;
    out.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

bool ImageData::LoadFile(const std::filesystem::path& file, ImageData& out, std::string& error) {
    std::string bytes, why;
    if (!FileReader::Read(file, FileReader::Kind::Picture, bytes, why)) {
        error = file.string() + ": " + why;
        return false;
    }
    if (!Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out, why)) {
        error = file.string() + ": " + why;
        return false;
    }
    return true;
}

std::filesystem::path ImageData::Find(const std::string& name) {
    if (!ContentPaths::IsRelativeName(name)) {
        return {};
    }
    std::filesystem::path base = ContentPaths::Root() / "textures";
    std::error_code ec;
    // The first match wins: a .png hides a .jpg of the same name. The extension is appended, so a
    // dot in the name is kept.
    for (const char* ext : {".png", ".jpg", ".jpeg", ".tga", ".bmp"}) {
        std::filesystem::path p = base / (name + ext);
        if (std::filesystem::exists(p, ec)) {  // the checked read refuses what is no file
            return p;
        }
    }
    return {};
}

bool ImageData::Load(const std::string& name, ImageData& out, std::string& error) {
    // Find returns an empty path for a bad name as well as for a missing file; testing here gives
    // each its own message.
    if (!ContentPaths::IsRelativeName(name)) {
        error =
            "\"" + name + "\" is not a texture name (empty, absolute or leaving content/textures)";
        return false;
    }
    std::filesystem::path file = Find(name);
    if (file.empty()) {
        error = (ContentPaths::Root() / "textures" / name).string() + ": no texture \"" + name +
                "\" (.png, .jpg, .tga or .bmp)";
        return false;
    }
    return LoadFile(file, out, error);
}

bool ImageData::WritePng(const std::filesystem::path& file, std::string& error) const {
    if (Empty() ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        // A failure here is not reported by itself; it shows when the write below fails.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
        error = file.string() + ": cannot write the PNG";
        return false;
    }
    return true;
}

}  // namespace engine
