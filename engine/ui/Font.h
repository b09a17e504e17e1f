#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// One font face read from a TrueType file, with the glyph atlas its text is drawn from.
// Glyphs are rasterised on first use at the pixel size asked for and packed into a
// single-channel atlas that grows to 2048×2048; when that is full it starts over (its
// generation changes, so cached text lays itself out again).
class Font {
public:
    struct Glyph {
        // Box relative to the pen on the baseline, in pixels, y up.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float advance = 0;
        int atlasX = 0, atlasY = 0, width = 0, height = 0;  // 0 size: nothing to draw
    };
    struct Metrics {
        float ascent = 0, descent = 0, lineGap = 0;  // pixels at the size asked, y up
    };

    // The face for a font resource name and style: content/fonts/NAME.ttf (or the
    // system's DejaVu folder), the style taken from NAME-Bold, NAME-Oblique, NAME-Italic,
    // NAME-BoldOblique or NAME-BoldItalic when such a file exists. Without one the regular
    // face is returned and `synthetic` says which style the caller must imitate. Null
    // (logged once) when no file is found.
    //
    // A file that cannot be read or fails TrueTypeCheck is logged once with its name and
    // the reason and is skipped; when every file of the face is unusable, the first usable
    // bundled font (content/fonts) stands in for it, with a log line saying so.
    static Font* Get(const std::string& name, FontStyle style, FontStyle& synthetic);
    // Whether the default face (or a bundled font standing in for it) can be used; false
    // with a message for the player when none can.
    static bool DefaultUsable(std::string& error);
    static constexpr const char* kDefaultName = "DejaVuSans";
    static Font* FindByAtlas(std::uint32_t atlasId);
    // Forgets every face (tests; the atlases' ids are never reused).
    static void ClearAll();

    const Glyph& GetGlyph(std::uint32_t codepoint, int pixelSize);
    Metrics GetMetrics(int pixelSize) const;
    float Kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const;
    bool HasGlyph(std::uint32_t codepoint) const;

    std::uint32_t AtlasId() const { return atlasId_; }
    std::uint32_t Generation() const { return generation_; }
    UITexture Texture() const;
    UIFontAtlas Atlas() const;
    const std::string& Name() const { return name_; }

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

private:
    struct Impl;
    Font(std::string name, std::shared_ptr<const std::string> data);
    bool Valid() const;
    bool Pack(int w, int h, int& x, int& y);
    void Reset(int width, int height);

    std::string name_;
    std::unique_ptr<Impl> impl_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::uint32_t atlasId_ = 0;
    std::uint32_t version_ = 1;
    std::uint32_t generation_ = 1;
};

}  // namespace engine
