/*
 * Turns a string and its settings into positioned glyph quads, character pens and line boxes.
 * LayoutText parses the text once into styled characters, then runs the layout pass over them:
 * measure advances, break lines, stack them, align the block, emit quads. Best fit repeats that
 * pass at different sizes before the final one. The Pass object carries the current size and the
 * fonts found so far from one run to the next. Lengths are in local units with y up, while glyphs
 * are rasterised at whole pixel sizes, so values from a font are multiplied by 1 / pixelScale.
 * CaretPlace works from a finished result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// One decoded character with the styles of the tags open around it. The colour counts only when
// hasColor is set, and a size of 0 is resolved later by SizeOf, so best fit scales untagged
// characters while those under a size tag keep theirs.
struct RunChar {
    std::uint32_t cp = 0;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
    float size = 0.0f;  // 0: the text's size
};

// Decodes the UTF-8 character at i and moves i past it. A bad lead byte, a sequence cut off by the
// end of the string or a wrong continuation byte gives U+FFFD and moves i by one byte only, so
// decoding picks up again at the next byte. The caller must keep i below s.size().
std::uint32_t Next(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? b : 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1F,
    // leaving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = extra == 0 ? b : b & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Takes 6 or 8 hex digits without the '#'; six digits mean an alpha of 1. On failure `out` is left
// as it was.
bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    // Every digit is checked first because strtol would accept a sign or stop early without an
    // error. The cast matters too, as isxdigit is undefined for negative char values.
    for (char ch : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    auto channel = [&](std::size_t at) {
        return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
    return true;
}

// The match is exact and case-sensitive, so "Red" is not found and its tag stays as plain text.
bool NamedColor(const std::string& name, Color& out) {
    static const std::pair<const char*, const char*> names[] = {
        {"aqua", "00ffff"},    {"black", "000000"},     {"blue", "0000ff"},
        {"brown", "a52a2a"},   {"cyan", "00ffff"},      {"darkblue", "0000a0"},
        {"fuchsia", "ff00ff"}, {"green", "008000"},     {"grey", "808080"},
        {"gray", "808080"},    {"lightblue", "add8e6"}, {"lime", "00ff00"},
        {"magenta", "ff00ff"}, {"maroon", "800000"},    {"navy", "000080"},
        {"olive", "808000"},   {"orange", "ffa500"},    {"purple", "800080"},
        {"red", "ff0000"},     {"silver", "c0c0c0"},    {"teal", "008080"},
        {"white", "ffffff"},   {"yellow", "ffff00"},
    };
    for (const auto& [n, hex] : names) {
        if (name == n) {
            return ParseHexColor(hex, out);
        }
    }
    return false;
}

// Splits text into characters with their rich-text styles. A tag that is not one of the
// known ones, or does not close, stays as plain text.
std::vector<RunChar> Parse(const std::string& text, bool rich) {
    std::vector<RunChar> out;
    // Bold and italic are counters so that nested tags need as many closers; colours and sizes are
    // stacks whose top applies. A closer without an opener does nothing.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
                        v = v.substr(1, v.size() - 2);
                    }
                    // A leading '#' selects the hex form; without it the value must be one of the
                    // names, so bare hex digits are rejected.
                    bool ok = (!v.empty() && v[0] == '#') ? ParseHexColor(v.substr(1), c)
                                                          : NamedColor(v, c);
                    if (ok) {
                        colors.push_back(c);
                    } else {
                        known = false;
                    }
                } else if (tag == "/color") {
                    if (!colors.empty()) {
                        colors.pop_back();
                    }
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    float s = std::strtof(tag.c_str() + 5, &end);
                    // The whole value must parse as a positive number: "size=20" is taken, while
                    // "size=20px" stops at 'p' and stays as text.
                    if (end && *end == '\0' && s > 0.0f) {
                        sizes.push_back(s);
                    } else {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (!sizes.empty()) {
                        sizes.pop_back();
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Reached by ordinary characters and by the '<' of a rejected tag. Only that one character
        // is consumed, so a tag may still start right after it: "<<b>x" gives a plain '<' and then
        // a bold x.
        RunChar rc;
        rc.cp = Next(text, i);
        rc.bold = bold > 0;
        rc.italic = italic > 0;
        if (!colors.empty()) {
            rc.hasColor = true;
            rc.color = colors.back();
        }
        rc.size = sizes.empty() ? 0.0f : sizes.back();
        out.push_back(rc);
    }
    return out;
}

// Adds the tags' styles to the text's own style. Tags can only add: a text set to Bold stays bold
// outside any <b>.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool it = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return b && it ? FontStyle::BoldAndItalic
           : b     ? FontStyle::Bold
           : it    ? FontStyle::Italic
                   : FontStyle::Normal;
}

// A font for one style, with the part of that style which Run has to imitate by slanting or
// doubling the quads.
struct Face {
    Font* font = nullptr;
    FontStyle synthetic = FontStyle::Normal;
};

// The state of one layout job. It refers to the characters and settings without owning them, so
// both must outlive it. `size` and `truncate` change between runs, and `faces` is indexed by the
// FontStyle value, which must stay within 0 to 3.
struct Pass {
    const std::vector<RunChar>& chars;
    const TextSettings& s;
    RectF rect;
    float pixelScale;
    float size;  // units
    bool wrap;
    bool truncate;
    Face faces[4];
};

// Looks a style's font up on first use and keeps it for later runs. A null result is not
// remembered, and callers then use the base font.
Face& FaceFor(Pass& p, const RunChar& c) {
    int style = static_cast<int>(Combine(p.s.fontStyle, c.bold, c.italic));
    Face& f = p.faces[style];
    if (!f.font) {
        f.font = Font::Get(p.s.font, static_cast<FontStyle>(style), f.synthetic);
    }
    return f;
}

// Rounds to whole pixels and never goes below 1: 14 units at a scale of 1.5 give 21 pixels.
int PixelsFor(const Pass& p, float units) {
    return std::max(1, static_cast<int>(std::lround(units * p.pixelScale)));
}

float SizeOf(const Pass& p, const RunChar& c) {
    return c.size > 0.0f ? c.size : p.size;
}

// Performs one complete layout at p.size. Without a base font it returns early, with fontMissing
// set and no lines or characters.
TextLayoutResult Run(Pass& p) {
    TextLayoutResult out;
    const auto& chars = p.chars;
    const float unit = 1.0f / p.pixelScale;
    Face& base = p.faces[static_cast<int>(Combine(p.s.fontStyle, false, false))];
    if (!base.font) {
        base.font = Font::Get(p.s.font, Combine(p.s.fontStyle, false, false), base.synthetic);
    }
    if (!base.font) {
        out.fontMissing = true;
        return out;
    }
    const std::size_t n = chars.size();
    // Advances in units, one per character; a newline keeps 0.
    std::vector<float> adv(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        if (chars[i].cp == '\n') {
            continue;
        }
        Face& f = FaceFor(p, chars[i]);
        Font* font = f.font ? f.font : base.font;
        int px = PixelsFor(p, SizeOf(p, chars[i]));
        adv[i] = font->GetGlyph(chars[i].cp, px).advance * unit;
        // Kerning is added to the earlier character's advance, so it moves the pen of the later
        // one. Pairs split by a newline or of different sizes get none.
        if (i > 0 && chars[i - 1].cp != '\n' && SizeOf(p, chars[i - 1]) == SizeOf(p, chars[i])) {
            adv[i - 1] += font->Kerning(chars[i - 1].cp, chars[i].cp, px) * unit;
        }
    }
    // Lines as [first, end) ranges, breaking after the last space that fits.
    struct Range {
        std::size_t first, end;
    };
    std::vector<Range> ranges;
    std::size_t lineStart = 0, lastSpace = SIZE_MAX;
    float x = 0.0f;
    // The small slack keeps rounding from wrapping a line that exactly fills the rectangle.
    const float width = p.rect.width + 1e-3f;
    for (std::size_t i = 0; i < n;) {
        std::uint32_t cp = chars[i].cp;
        if (cp == '\n') {
            // The newline itself belongs to neither range: "a\n" gives [0, 1) and then the empty
            // line [2, 2).
            ranges.push_back({lineStart, i});
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            ++i;
            continue;
        }
        // A space never causes a break, so trailing spaces may hang over the edge. Requiring i >
        // lineStart gives each wrapped line at least one character, without which a rectangle
        // narrower than a glyph would loop forever.
        if (p.wrap && cp != ' ' && i > lineStart && x + adv[i] > width) {
            std::size_t breakAt =
                (lastSpace != SIZE_MAX && lastSpace >= lineStart) ? lastSpace + 1 : i;
            ranges.push_back({lineStart, breakAt});
            lineStart = breakAt;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            // Characters after the break were already passed, so their widths start the new line,
            // and character i is tested again. With "ab cd" at 10 units each and a width of 45,
            // 'd' would reach 50; the break goes to index 3, x restarts at 10 for 'c', and 'd'
            // then fits.
            for (std::size_t k = lineStart; k < i; ++k) {
                x += adv[k];
            }
            continue;
        }
        if (cp == ' ') {
            lastSpace = i;
        }
        x += adv[i];
        ++i;
    }
    // The last line is pushed even when empty, so an empty text still has one line.
    ranges.push_back({lineStart, n});

    out.chars.resize(n);
    // The anchor's value is read as row * 3 + column. A value of 5 is column 2, row 1, giving hx =
    // 1 (right) and vy = 0.5 (middle). Reordering the enum would break this.
    const int a = static_cast<int>(p.s.alignment);
    const float hx = static_cast<float>(a % 3) * 0.5f;
    const float vy = static_cast<float>(a / 3) * 0.5f;
    float total = 0.0f, widest = 0.0f;
    for (const Range& r : ranges) {
        // The largest character sets the line's height, but never below the text's own size, so
        // empty lines keep a normal height.
        float lineSize = p.size;
        for (std::size_t k = r.first; k < r.end; ++k) {
            lineSize = std::max(lineSize, SizeOf(p, chars[k]));
        }
        Font::Metrics m = base.font->GetMetrics(PixelsFor(p, lineSize));
        LaidLine line;
        // Lines are first stacked downwards from 0, since the block's position depends on how many
        // of them are shown.
        line.top = -total;
        float height = (m.ascent - m.descent + m.lineGap) * unit * p.s.lineSpacing;
        line.baseline = line.top - m.ascent * unit;
        line.bottom = line.top - height;
        total += height;
        std::size_t last = r.end;
        // Trailing spaces are left out of the width, so centred and right-aligned lines are placed
        // by their visible end. They keep their advances for the pens.
        while (last > r.first && chars[last - 1].cp == ' ') {
            --last;
        }
        float w = 0.0f;
        for (std::size_t k = r.first; k < last; ++k) {
            w += adv[k];
        }
        line.width = w;
        line.firstChar = static_cast<int>(r.first);
        line.endChar = static_cast<int>(r.end);
        widest = std::max(widest, w);
        out.lines.push_back(line);
    }
    out.shownLines = static_cast<int>(out.lines.size());
    if (p.truncate) {
        int shown = 0;
        for (const LaidLine& l : out.lines) {
            // Stops at the first line whose bottom passes the rectangle's height by over half a
            // unit. With lines of 16 and a height of 40, bottoms at 16 and 32 pass and 48 does
            // not, so two are shown; a very low rectangle may show none.
            if (-l.bottom > p.rect.height + 0.5f) {
                break;
            }
            ++shown;
        }
        out.shownLines = shown;
    }
    float blockHeight = 0.0f;
    for (int i = 0; i < out.shownLines; ++i) {
        // Ends up as the depth of the last shown line, so hidden lines don't affect vertical
        // alignment.
        blockHeight = -out.lines[static_cast<std::size_t>(i)].bottom;
    }
    // The extent covers hidden lines too; best fit relies on it to see the full size of the text.
    out.extent = {widest, total};
    const float top = p.rect.YMax() - (p.rect.height - blockHeight) * vy;
    for (std::size_t li = 0; li < out.lines.size(); ++li) {
        LaidLine& line = out.lines[li];
        line.left = p.rect.x + (p.rect.width - line.width) * hx;
        line.top += top;
        line.bottom += top;
        line.baseline += top;
        // Whole pixels keep glyph edges crisp.
        line.left = std::round(line.left * p.pixelScale) / p.pixelScale;
        line.baseline = std::round(line.baseline * p.pixelScale) / p.pixelScale;
        const bool shown = static_cast<int>(li) < out.shownLines;
        float penX = line.left;
        for (int k = line.firstChar; k < line.endChar; ++k) {
            auto uk = static_cast<std::size_t>(k);
            // Characters on hidden lines also get pens and advances, so carets can be placed
            // there; only their glyphs are held back.
            LaidChar& lc = out.chars[uk];
            lc.pen = {penX, line.baseline};
            lc.advance = adv[uk];
            lc.line = static_cast<int>(li);
            lc.codepoint = chars[uk].cp;
            lc.shown = shown;
            if (shown && chars[uk].cp != ' ') {
                Face& f = FaceFor(p, chars[uk]);
                Font* font = f.font ? f.font : base.font;
                // When the base font fills in for a missing face, the full combined style is
                // imitated.
                FontStyle synth =
                    f.font ? f.synthetic : Combine(p.s.fontStyle, chars[uk].bold, chars[uk].italic);
                int px = PixelsFor(p, SizeOf(p, chars[uk]));
                const Font::Glyph& g = font->GetGlyph(chars[uk].cp, px);
                if (g.width > 0) {
                    UIFontAtlas atlas = font->Atlas();
                    float u0 = static_cast<float>(g.atlasX) / static_cast<float>(atlas.width);
                    float u1 =
                        static_cast<float>(g.atlasX + g.width) / static_cast<float>(atlas.width);
                    float v0 = static_cast<float>(g.atlasY) / static_cast<float>(atlas.height);
                    float v1 =
                        static_cast<float>(g.atlasY + g.height) / static_cast<float>(atlas.height);
                    bool italic = synth == FontStyle::Italic || synth == FontStyle::BoldAndItalic;
                    bool bold = synth == FontStyle::Bold || synth == FontStyle::BoldAndItalic;
                    float x0 = penX + g.x0 * unit, x1 = penX + g.x1 * unit;
                    float y0 = line.baseline + g.y0 * unit, y1 = line.baseline + g.y1 * unit;
                    // The slant shifts a point by 0.2 units per unit above the baseline: a corner
                    // 10 above moves 2 right, one below moves left, and the baseline stays put.
                    float shear = italic ? 0.2f : 0.0f;
                    int copies = bold ? 2 : 1;
                    // Imitated bold draws the quad twice, the second shifted by px / 24 pixels but
                    // at least one: 48 pixels give a shift of 2. The advance does not change.
                    float boldShift = std::max(1.0f, static_cast<float>(px) / 24.0f) * unit;
                    for (int copy = 0; copy < copies; ++copy) {
                        float dx = static_cast<float>(copy) * boldShift;
                        LaidGlyph lg;
                        lg.p[0] = {x0 + dx + shear * (y0 - line.baseline), y0};
                        lg.p[1] = {x0 + dx + shear * (y1 - line.baseline), y1};
                        lg.p[2] = {x1 + dx + shear * (y1 - line.baseline), y1};
                        lg.p[3] = {x1 + dx + shear * (y0 - line.baseline), y0};
                        // The atlas's v grows downwards while y grows upwards, so the bottom
                        // corners take v1.
                        lg.uv[0] = {u0, v1};
                        lg.uv[1] = {u0, v0};
                        lg.uv[2] = {u1, v0};
                        lg.uv[3] = {u1, v1};
                        lg.font = font;
                        lg.hasColor = chars[uk].hasColor;
                        lg.color = chars[uk].color;
                        lg.charIndex = k;
                        out.glyphs.push_back(lg);
                    }
                }
            }
            penX += adv[uk];
        }
        // A newline is in no line's range, so the loop above skips it. It gets its pen here, at
        // the end of the line it closes, for a caret standing before it.
        if (line.endChar < static_cast<int>(n) &&
            chars[static_cast<std::size_t>(line.endChar)].cp == '\n') {
            LaidChar& nl = out.chars[static_cast<std::size_t>(line.endChar)];
            nl.pen = {penX, line.baseline};
            nl.line = static_cast<int>(li);
            nl.codepoint = '\n';
            nl.shown = shown;
        }
    }
    return out;
}

// Folds the loaded fonts' atlas generations into one number to compare before and after a run. A
// face first loaded during the run can change it as well, which costs one more run.
std::uint64_t Generations(const Pass& p) {
    std::uint64_t sum = 0;
    for (const Face& f : p.faces) {
        if (f.font) {
            sum = sum * 1315423911u + f.font->Generation();
        }
    }
    return sum;
}

TextLayoutResult RunStable(Pass& p) {
    // A full atlas starts over mid-layout; lay out again so every glyph is in the new one.
    TextLayoutResult r;
    // The limit of three ends the loop even if the atlas keeps starting over; the last layout is
    // then used.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint64_t before = Generations(p);
        r = Run(p);
        if (Generations(p) == before) {
            break;
        }
    }
    return r;
}

}  // namespace

TextLayoutResult LayoutText(const std::string& text, const TextSettings& s, const RectF& rect,
                            float pixelScale) {
    std::vector<RunChar> chars = Parse(text, s.richText);
    // A scale of zero or less becomes 1, because Run divides by it.
    Pass p{chars,
           s,
           rect,
           pixelScale > 0.0f ? pixelScale : 1.0f,
           static_cast<float>(std::max(1, s.fontSize)),
           s.horizontalOverflow == HorizontalWrapMode::Wrap,
           s.verticalOverflow == VerticalWrapMode::Truncate,
           {}};
    if (s.bestFit) {
        int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
        p.truncate = false;
        // Leaves p.size at the size it tried, so the chosen size must be set again after the
        // search. A plain Run is enough here, since only the extent is used and the quads are
        // dropped.
        auto fits = [&](int size) {
            p.size = static_cast<float>(size);
            TextLayoutResult r = Run(p);
            return r.extent.y <= rect.height + 0.5f && r.extent.x <= rect.width + 0.5f;
        };
        // Binary search that takes a size above a failing one to fail too. From 10 to 40 with 27
        // as the largest fit, it tries 25, 33, 29, 27 and 28. If nothing fits, the minimum is
        // used.
        int best = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        p.size = static_cast<float>(best);
        p.truncate = s.verticalOverflow == VerticalWrapMode::Truncate;
        TextLayoutResult r = RunStable(p);
        r.fontSize = best;
        return r;
    }
    TextLayoutResult r = RunStable(p);
    r.fontSize = static_cast<std::int32_t>(p.size);
    return r;
}

void CaretPlace(const TextLayoutResult& layout, const TextSettings& s, const RectF& rect, int index,
                Vector2& baseline, float& ascent, float& descent) {
    float size = static_cast<float>(std::max(1, s.fontSize));
    FontStyle synthetic;
    Font* font = Font::Get(s.font, FontStyle::Normal, synthetic);
    // Metrics at 100 pixels divided by 100 give fractions of the font size. Without a font, 80 and
    // -20 make a size of 14 come out as ascent 11.2 and descent 2.8; the descent is returned as a
    // positive number.
    Font::Metrics m = font ? font->GetMetrics(100) : Font::Metrics{80, -20, 0};
    ascent = m.ascent / 100.0f * size;
    descent = -m.descent / 100.0f * size;
    const int a = static_cast<int>(s.alignment);
    const float hx = static_cast<float>(a % 3) * 0.5f;
    // With nothing laid out, the caret is aligned as if it were a single line of zero width.
    if (layout.chars.empty() || layout.lines.empty()) {
        const float vy = static_cast<float>(a / 3) * 0.5f;
        float h = ascent + descent;
        float top = rect.YMax() - (rect.height - h) * vy;
        baseline = {rect.x + rect.width * hx, top - ascent};
        return;
    }
    auto count = static_cast<int>(layout.chars.size());
    index = std::clamp(index, 0, count);
    if (index < count) {
        baseline = layout.chars[static_cast<std::size_t>(index)].pen;
        return;
    }
    const LaidChar& last = layout.chars.back();
    // After a final newline the caret belongs on the empty line below, which has no character of
    // its own to take a pen from.
    if (last.codepoint == '\n') {
        const LaidLine& line = layout.lines.back();
        baseline = {rect.x + (rect.width - line.width) * hx, line.baseline};
        return;
    }
    baseline = {last.pen.x + last.advance, last.pen.y};
}

// Uses the same parser as LayoutText, so with the same richText value index i here matches
// `chars[i]` of a layout whose font was found. Newlines are included.
std::vector<std::uint32_t> VisibleCodepoints(const std::string& text, bool richText) {
    std::vector<std::uint32_t> out;
    for (const RunChar& c : Parse(text, richText)) {
        out.push_back(c.cp);
    }
    return out;
}

// With rich text off, '<' is an ordinary character. Malformed bytes come back as U+FFFD, so
// encoding the result does not restore them.
std::vector<std::uint32_t> DecodeUtf8(const std::string& text) {
    return VisibleCodepoints(text, false);
}

std::string EncodeUtf8(const std::vector<std::uint32_t>& cps) {
    std::string out;
    for (std::uint32_t cp : cps)
        AppendUtf8(out, cp);
    return out;
}

}  // namespace engine
