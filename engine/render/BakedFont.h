#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// One glyph's rectangle in layout pixels (y down from the top of the first line) and its
// place in the atlas.
struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

enum class TextAlignment { Left, Center, Right };
CROPLINE_ENUM(TextAlignment, "Left", "Center", "Right")

// A TrueType font by resource name (content/fonts/NAME.ttf), rasterised once into an
// atlas of Latin-1 and Latin Extended-A glyphs. Characters outside it show as '?'.
class BakedFont {
    CROPLINE_ASSET(BakedFont)
public:
    static constexpr float kBakedPixelHeight = 48.0f;
    static constexpr const char* kDefaultName = "DejaVuSans";

    // Builds from the bytes of a .ttf; null with the reason when they are not a font. The
    // bytes are kept (shared, as FontFile gives them) to pack the atlas again.
    static std::shared_ptr<BakedFont> FromTtf(std::string name, std::string bytes,
                                              std::string& error);
    static std::shared_ptr<BakedFont> FromTtf(std::string name,
                                              const std::shared_ptr<const std::string>& bytes,
                                              std::string& error);
    // The bundled font; null (logged) only when content is missing.
    static std::shared_ptr<const BakedFont> Default();

    const std::string& Name() const { return name_; }
    float LineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture>& Atlas() const { return atlas_; }

    // Lays out UTF-8 text at the baked size; lines break at '\n' and are aligned against
    // each other. Returns the block's width and height in layout pixels.
    Vector2 Layout(std::string_view text, TextAlignment alignment,
                   std::vector<GlyphQuad>& out) const;

    struct Glyph {
        float x0, y0, x1, y1;  // offsets from the pen position on the baseline
        float u0, v0, u1, v1;
        float advance;
    };

private:
    const Glyph* Find(char32_t c) const;

    std::string name_;
    std::vector<Glyph> glyphs_;  // code points kFirst..kLast
    float lineHeight_ = 0;
    float ascent_ = 0;
    std::shared_ptr<Texture> atlas_;
};

}  // namespace engine
