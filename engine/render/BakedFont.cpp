/*
 * Turns TrueType files into fonts that can be laid out and drawn. The resource loader reads and
 * checks a file, packs its glyphs into one alpha atlas, and keeps each glyph's box, texture
 * coordinates and advance in code point order. Layout then decodes UTF-8, looks each character up
 * by its offset from kFirst and emits quads, needing no pixels. The font's bytes stay shared with
 * the atlas texture, which packs them again when its pixels are wanted once more; the stored
 * coordinates stay right only because packing is repeatable.
 */
#include "engine/render/BakedFont.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/Resources.h"
#include "engine/ui/FontFile.h"
#include "engine/ui/StbTrueType.h"
#include "engine/ui/TrueTypeCheck.h"

namespace engine {
namespace {

// Both ends are included, which makes 383 - 32 + 1 = 352 glyph slots; PackAtlas sizes its table by
// this and Find indexes by it, so the three must agree.
constexpr char32_t kFirst = 32;
constexpr char32_t kLast = 383;  // Latin-1 and Latin Extended-A
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeights[] = {512, 1024};  // the first that holds every glyph is used

std::shared_ptr<BakedFont> FromFile(const std::string& name, const std::filesystem::path& file,
                                    std::string& why) {
    std::shared_ptr<const std::string> bytes = FontFile::Read(file, why);
    if (!bytes) {
        return nullptr;
    }
    return BakedFont::FromTtf(name, bytes, why);
}

// A font by name; when its file is there but damaged, the first sound bundled font stands
// in for it (logged with both names), so that a damaged file costs its looks, not the text.
std::shared_ptr<void> LoadFont(const std::string& name, ContentError& error) {
    const std::filesystem::path folder = ContentPaths::Root() / "fonts";
    std::filesystem::path file = folder / (name + ".ttf");
    // The name becomes part of a path: ".." could climb out of the fonts folder, and a leading "/"
    // would replace the folder altogether when the two are joined.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        error = {file.string(), "", "\"" + name + "\" is not a font name"};
        return nullptr;
    }
    std::string why;
    if (auto font = FromFile(name, file, why)) {
        return font;
    }
    if (why == FileReader::kNoSuchFile) {
        error = {file.string(), "", "no font \"" + name + "\" (" + why + ")"};
        return nullptr;
    }
    // Set before the search, so that if no other font loads either, the caller learns what is
    // wrong with the requested file and not with the last one tried.
    error = {file.string(), "", why};
    std::vector<std::filesystem::path> others;
    std::error_code ec;
    // With the error code argument, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path() != file && entry.path().extension() == ".ttf") {
            others.push_back(entry.path());
        }
    }
    std::sort(others.begin(), others.end());
    for (const auto& other : others) {
        std::string otherWhy;
        if (auto font = FromFile(name, other, otherWhy)) {
            Log::Error("Font " + file.string() + " cannot be used: " + why + "; " + other.string() +
                       " is used in its place");
            return font;
        }
    }
    return nullptr;
}

// The comma expression registers the loader as a side effect of initialising this constant, before
// any font is asked for by name.
[[maybe_unused]] const bool kBakedFontLoader =
    (Resources::RegisterLoader(BakedFont::StaticType(), &LoadFont), true);

// Decodes one code point; malformed bytes read as U+FFFD and advance by one.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's top bits give the number of bytes that follow: 110 means one, 1110 two,
    // 11110 three. A continuation byte in lead position gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Also catches a sequence cut off by the end of the text, before the loop below would read
    // past it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xfffd;
    }
    if (extra == 0) {
        ++i;
        return c;
    }
    // Keeps the lead byte's payload bits: five, four or three for one, two or three following
    // bytes. For C3 A9, C3 & 1F is 3, and (3 << 6) | 29 is E9 (hexadecimal), the letter é.
    char32_t cp = c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<std::size_t>(k));
        if ((cc & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Rasterises the font's glyphs into a white picture whose alpha is their coverage, with
// where each glyph landed: 1024 wide and the lowest of kAtlasHeights that holds them all
// (the driver keeps the picture with its mipmaps). The GPU keeps only its alpha
// (Texture::whiteWithAlpha). The same bytes always give the same picture.
bool PackAtlas(const std::string& ttf, ImageData& atlas, std::vector<stbtt_packedchar>& packed) {
    const auto* data = reinterpret_cast<const unsigned char*>(ttf.data());
    for (const int height : kAtlasHeights) {
        std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth) *
                                            static_cast<std::size_t>(height));
        // Reset for each height, so no glyph position from a picture that was too low carries
        // over.
        packed.assign(kLast - kFirst + 1, {});
        stbtt_pack_context pack;
        // The 0 means rows without gaps; the 2 is the padding in texels that keeps filtering from
        // picking up a neighbouring glyph.
        if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, height, 0, 2, nullptr)) {
            return false;
        }
        stbtt_PackSetOversampling(&pack, 1, 1);
        const int all = stbtt_PackFontRange(&pack, data, 0, BakedFont::kBakedPixelHeight,
                                            static_cast<int>(kFirst),
                                            static_cast<int>(packed.size()), packed.data());
        stbtt_PackEnd(&pack);
        // The last height is taken whatever the packer says, as there is no higher one to try.
        if (!all && height != kAtlasHeights[std::size(kAtlasHeights) - 1]) {
            continue;  // some glyphs did not fit: the next height up
        }
        atlas.width = kAtlasWidth;
        atlas.height = height;
        atlas.pixels.resize(coverage.size() * 4);
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            atlas.pixels[i * 4 + 0] = 255;
            atlas.pixels[i * 4 + 1] = 255;
            atlas.pixels[i * 4 + 2] = 255;
            atlas.pixels[i * 4 + 3] = coverage[i];
        }
        return true;
    }
    return false;
}

}  // namespace

CROPLINE_REGISTER_ASSET(BakedFont)

std::shared_ptr<BakedFont> BakedFont::FromTtf(std::string name, std::string bytes,
                                              std::string& error) {
    return FromTtf(std::move(name), std::make_shared<const std::string>(std::move(bytes)), error);
}

std::shared_ptr<BakedFont> BakedFont::FromTtf(std::string name,
                                              const std::shared_ptr<const std::string>& ttf,
                                              std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(ttf->data());
    // stbtt_InitFont takes a pointer without a length, so the check, which does get the size, has
    // to come first.
    if (!TrueTypeCheck::Check(data, ttf->size(), error)) {
        return nullptr;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, 0)) {
        error = "not a TrueType font";
        return nullptr;
    }
    auto font = std::make_shared<BakedFont>();
    font->name_ = std::move(name);
    std::vector<stbtt_packedchar> packed;
    ImageData atlas;
    if (!PackAtlas(*ttf, atlas, packed)) {
        error = "cannot make the glyph atlas";
        return nullptr;
    }

    float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = static_cast<float>(ascent) * scale;
    // Descent is negative below the baseline, so subtracting it adds. With ascent 1900, descent
    // -500 and gap 0, the scale is 48 / 2400 = 0.02, giving an ascent of 38 and a line height of
    // 48 pixels.
    font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

    // Packed positions are in texels and the renderer wants 0 to 1: in the 1024 wide atlas, x0 =
    // 256 becomes u0 = 0.25.
    const float invW = 1.0f / static_cast<float>(atlas.width);
    const float invH = 1.0f / static_cast<float>(atlas.height);
    for (const stbtt_packedchar& p : packed) {
        font->glyphs_.push_back({p.xoff, p.yoff, p.xoff2, p.yoff2, static_cast<float>(p.x0) * invW,
                                 static_cast<float>(p.y0) * invH, static_cast<float>(p.x1) * invW,
                                 static_cast<float>(p.y1) * invH, p.xadvance});
    }
    // Layout needs only the glyph boxes above; the atlas's 4 MB of pixels go once the GPU
    // has them and are packed again from the font's bytes for a new GPU copy.
    font->atlas_ = Texture::FromSource(font->name_ + " atlas", std::move(atlas),
                                       "the glyph atlas of font " + font->name_,
                                       [ttf](ImageData& again, std::string& why) {
                                           // The new positions are thrown away because they equal
                                           // those already in glyphs_. The captured pointer keeps
                                           // the font's bytes alive for as long as the texture
                                           // holds this function.
                                           std::vector<stbtt_packedchar> unused;
                                           if (!PackAtlas(*ttf, again, unused)) {
                                               why = "cannot make the glyph atlas";
                                               return false;
                                           }
                                           return true;
                                       });
    font->atlas_->repeat = false;
    font->atlas_->whiteWithAlpha = true;
    return font;
}

std::shared_ptr<const BakedFont> BakedFont::Default() {
    return Resources::Load<BakedFont>(kDefaultName);
}

const BakedFont::Glyph* BakedFont::Find(char32_t c) const {
    // Control characters such as tab, and the U+FFFD that NextCodePoint gives for malformed bytes,
    // end up here as '?'. 'A' (65) is at index 33.
    if (c < kFirst || c > kLast) {
        c = '?';
    }
    return &glyphs_[c - kFirst];
}

// Works in two passes: the first places every line from x = 0 and notes its width and first quad,
// the second shifts the lines once the widest is known. The caller's vector is emptied, not
// appended to.
Vector2 BakedFont::Layout(std::string_view text, TextAlignment alignment,
                          std::vector<GlyphQuad>& out) const {
    out.clear();
    struct Line {
        std::size_t firstQuad;
        float width;
    };
    // There is at least one line from the start, so empty text measures 0 wide and one line high,
    // and a trailing '\n' adds an empty line to the height.
    std::vector<Line> lines{{0, 0}};
    float penX = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = NextCodePoint(text, i);
        if (c == '\n') {
            lines.back().width = penX;
            lines.push_back({out.size(), 0});
            penX = 0;
            continue;
        }
        // Skipped without advancing the pen, so "\r\n" breaks the line once and shows no '?'.
        if (c == '\r') {
            continue;
        }
        const Glyph* g = Find(c);
        float baseline = ascent_ + static_cast<float>(lines.size() - 1) * lineHeight_;
        // A glyph without ink, such as the space, gets no quad but still moves the pen.
        if (g->x1 > g->x0) {
            out.push_back({penX + g->x0, baseline + g->y0, penX + g->x1, baseline + g->y1, g->u0,
                           g->v0, g->u1, g->v1});
        }
        penX += g->advance;
    }
    lines.back().width = penX;
    float maxWidth = 0;
    for (const Line& l : lines) {
        maxWidth = std::max(maxWidth, l.width);
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float shift = alignment == TextAlignment::Left     ? 0.0f
                      : alignment == TextAlignment::Center ? (maxWidth - lines[l].width) * 0.5f
                                                           : maxWidth - lines[l].width;
        // A line's quads end where the next line's begin; for an empty line the two are equal and
        // the loop does nothing.
        std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstQuad : out.size();
        for (std::size_t q = lines[l].firstQuad; q < end; ++q) {
            out[q].x0 += shift;
            out[q].x1 += shift;
        }
    }
    return {maxWidth, static_cast<float>(lines.size()) * lineHeight_};
}

}  // namespace engine
