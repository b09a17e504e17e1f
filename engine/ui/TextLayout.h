#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/ui/RectF.h"
#include "engine/ui/UIEnums.h"

namespace engine {

class Font;

struct TextSettings {
    std::string font = "DejaVuSans";
    std::int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    std::int32_t minSize = 10;
    std::int32_t maxSize = 40;
    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    Vector2 p[4];   // bottom-left, top-left, top-right, bottom-right; local units, y up
    Vector2 uv[4];  // in the font's atlas, from its top-left corner
    Font* font = nullptr;
    bool hasColor = false;  // a rich-text colour replaces the text's colour
    Color color;
    int charIndex = 0;
};

// A visible character (tags removed): where its pen stood and how far it moved.
struct LaidChar {
    Vector2 pen;  // left edge on the baseline
    float advance = 0.0f;
    int line = 0;
    std::uint32_t codepoint = 0;
    bool shown = true;  // false: cut off by truncation
};

struct LaidLine {
    float baseline = 0.0f, top = 0.0f, bottom = 0.0f;
    float left = 0.0f, width = 0.0f;
    int firstChar = 0, endChar = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidChar> chars;
    std::vector<LaidLine> lines;  // every line, shown or cut off
    int shownLines = 0;
    Vector2 extent;             // the widest line × the lines' total height
    std::int32_t fontSize = 0;  // the size used (best fit picks it)
    bool fontMissing = false;
};

// Lays `text` out in `rect` (local units, y up): rich-text tags (<b>, <i>,
// <color=#RRGGBB[AA]|name>, <size=N>) when enabled, line breaks at '\n', word wrapping at
// the rectangle's width, lines cut off below its bottom with vertical truncation, each
// line and the block aligned by the anchor, and with best fit the largest size from
// minSize to maxSize that fits. `pixelScale` (pixels per unit) picks the raster size.
TextLayoutResult LayoutText(const std::string& text, const TextSettings& settings,
                            const RectF& rect, float pixelScale);

// Where a caret before visible character `index` stands (its baseline point) and the
// height of its line; the index may equal the character count (after the last one).
void CaretPlace(const TextLayoutResult& layout, const TextSettings& settings, const RectF& rect,
                int index, Vector2& baseline, float& ascent, float& descent);

// Visible characters of a text as codepoints (tags removed when `richText`).
std::vector<std::uint32_t> VisibleCodepoints(const std::string& text, bool richText);
// UTF-8 of codepoints, and the reverse.
std::string EncodeUtf8(const std::vector<std::uint32_t>& codepoints);
std::vector<std::uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
