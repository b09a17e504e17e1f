/*
 * Loads font faces from files and rasterises their glyphs on demand into a one-byte-per-pixel
 * atlas per face. Get resolves a name and style through a shared library that owns the faces and
 * remembers failures as well as successes. GetGlyph packs each new codepoint and size into the
 * atlas, which grows or starts over when full. The version rises as glyphs are drawn, and the
 * generation rises when texture coordinates already handed out stop being valid, so callers know
 * when to lay text out again.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/ui/FontFile.h"
#include "engine/ui/StbTrueType.h"
#include "engine/ui/TrueTypeCheck.h"

namespace engine {

// The stb info keeps a pointer into the file's bytes, so both live together here. Null data marks
// a face that failed to initialise.
struct Font::Impl {
    std::shared_ptr<const std::string> data;  // shared with other readers of the same file
    stbtt_fontinfo info{};
};

namespace {

constexpr int kStartSize = 512;
constexpr int kMaxSize = 2048;
// An empty pixel right of and below each glyph keeps texture filtering from picking up its
// neighbour.
constexpr int kPad = 1;

// `faces` owns the fonts, and `resolved` holds plain pointers into it, or null for a lookup that
// failed. Both must therefore be cleared together.
struct Library {
    std::map<std::string, std::unique_ptr<Font>> faces;  // by file path
    std::map<std::pair<std::string, int>, std::pair<Font*, FontStyle>> resolved;
    std::set<std::string> missing;
    std::set<std::string> unusable;  // files found damaged (each reported once)
    std::uint32_t nextAtlasId = 1;
};

Library& Lib() {
    static Library lib;
    return lib;
}

std::vector<std::filesystem::path> SearchFolders() {
    return {ContentPaths::Root() / "fonts", "/usr/share/fonts/truetype/dejavu"};
}

// Every file for a face name, in search order: the content's before the system's.
std::vector<std::filesystem::path> FindFiles(const std::string& stem) {
    std::vector<std::filesystem::path> found;
    for (const auto& folder : SearchFolders()) {
        for (const char* ext : {".ttf", ".otf"}) {
            std::filesystem::path p = folder / (stem + ext);
            std::error_code ec;
            // With an error code, a folder that cannot be read counts as having no such file
            // instead of throwing.
            if (std::filesystem::exists(p, ec)) {
                found.push_back(p);
            }
        }
    }
    return found;
}

// The bundled fonts, by name, to stand in for a damaged one.
std::vector<std::filesystem::path> BundledFonts() {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(ContentPaths::Root() / "fonts", ec)) {
        const auto ext = entry.path().extension();
        if (ext == ".ttf" || ext == ".otf") {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// File names to try for a style, in order of preference: "Foo" in italic gives "Foo-Oblique", then
// "Foo-Italic".
std::vector<std::string> StyleStems(const std::string& name, FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return {name + "-Bold"};
        case FontStyle::Italic:
            return {name + "-Oblique", name + "-Italic"};
        case FontStyle::BoldAndItalic:
            return {name + "-BoldOblique", name + "-BoldItalic"};
        case FontStyle::Normal:
            break;
    }
    return {name};
}

}  // namespace

Font::Font(std::string name, std::shared_ptr<const std::string> data)
    : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
    impl_->data = std::move(data);
    const auto* bytes = reinterpret_cast<const unsigned char*>(impl_->data->data());
    int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    // On failure the bytes are dropped, which is what Valid() tests; Get discards such a face.
    if (offset < 0 || !stbtt_InitFont(&impl_->info, bytes, offset)) {
        impl_->data.reset();
    }
    atlasId_ = Lib().nextAtlasId++;
    Reset(kStartSize, kStartSize);
}

Font::~Font() = default;

bool Font::Valid() const {
    return impl_->data != nullptr;
}

// Tries the style's own files, then the plain face, then, only if files existed but none could be
// used, the bundled fonts. `synthetic` tells the caller which style it must imitate: asking for
// "Foo" in bold with only a plain file gives that face and Bold. The outcome, null included, is
// cached per name and style, so a font file added later is not noticed until ClearAll.
Font* Font::Get(const std::string& name, FontStyle style, FontStyle& synthetic) {
    Library& lib = Lib();
    auto key = std::make_pair(name, static_cast<int>(style));
    if (auto it = lib.resolved.find(key); it != lib.resolved.end()) {
        synthetic = it->second.second;
        return it->second.first;
    }
    // A face from one file; null (reported once per file) when the file cannot be read or
    // is not a sound TrueType font.
    auto load = [&](const std::filesystem::path& path) -> Font* {
        std::string file = path.string();
        if (auto it = lib.faces.find(file); it != lib.faces.end()) {
            return it->second.get();
        }
        if (lib.unusable.count(file)) {
            return nullptr;
        }
        std::string why;
        std::shared_ptr<const std::string> bytes = FontFile::Read(path, why);
        // stb_truetype does not range-check the offsets it reads from a font, so the bytes are
        // checked before it parses them.
        if (!bytes || !TrueTypeCheck::Check(reinterpret_cast<const unsigned char*>(bytes->data()),
                                            bytes->size(), why)) {
            lib.unusable.insert(file);
            Log::Error("Font " + file + " cannot be used: " + why);
            return nullptr;
        }
        std::unique_ptr<Font> font(new Font(name, std::move(bytes)));
        if (!font->Valid()) {
            lib.unusable.insert(file);
            Log::Error("Font " + file + " is not a TrueType font");
            return nullptr;
        }
        // The map holds the font by pointer, so this address stays good as other faces are added.
        Font* raw = font.get();
        lib.faces[file] = std::move(font);
        return raw;
    };
    // Returns the first loadable file for a stem. `anyFile` is set even when loading fails and
    // carries over between stems, which lets the code below tell a damaged font from an absent
    // one.
    auto first = [&](const std::string& stem, bool& anyFile) -> Font* {
        std::string damaged;
        for (const auto& path : FindFiles(stem)) {
            anyFile = true;
            if (Font* f = load(path)) {
                if (!damaged.empty()) {
                    Log::Error("Font " + damaged + " is damaged; " + path.string() +
                               " is used in its place");
                }
                return f;
            }
            if (damaged.empty()) {
                damaged = path.string();
            }
        }
        return nullptr;
    };
    Font* face = nullptr;
    bool anyFile = false;
    synthetic = FontStyle::Normal;
    for (const std::string& stem : StyleStems(name, style)) {
        if ((face = first(stem, anyFile))) {
            break;
        }
    }
    if (!face && style != FontStyle::Normal) {
        face = first(name, anyFile);
        synthetic = style;
    }
    if (!face && anyFile) {
        // Every file of the face is damaged: another bundled font stands in, imitating the
        // style asked for.
        for (const auto& path : BundledFonts()) {
            if ((face = load(path))) {
                synthetic = style;
                Log::Error("Font \"" + name + "\" is damaged; " + path.string() +
                           " is used in its place");
                break;
            }
        }
    }
    // The set is keyed by name alone, so a font missing in several styles is reported once.
    if (!face && lib.missing.insert(name).second) {
        Log::Error(
            anyFile ? "Font \"" + name + "\": no usable font in " + SearchFolders().front().string()
                    : "Font \"" + name + "\" not found in " + SearchFolders().front().string());
    }
    lib.resolved[key] = {face, synthetic};
    return face;
}

// Goes through Get, so a successful check also leaves the default face loaded and cached. `error`
// is written only on failure.
bool Font::DefaultUsable(std::string& error) {
    FontStyle synthetic = FontStyle::Normal;
    if (Get(kDefaultName, FontStyle::Normal, synthetic)) {
        return true;
    }
    std::string folders;
    for (const auto& folder : SearchFolders()) {
        folders += (folders.empty() ? "" : " and ") + folder.string();
    }
    error = "no usable font: \"" + std::string(kDefaultName) + "\" and every font in " + folders +
            " are missing or damaged";
    return false;
}

// Null when no loaded face has this atlas, as for an id kept from before ClearAll.
Font* Font::FindByAtlas(std::uint32_t id) {
    for (auto& [file, face] : Lib().faces) {
        if (face->atlasId_ == id) {
            return face.get();
        }
    }
    return nullptr;
}

// Destroys every face, so any Font pointer or atlas pixel pointer still held elsewhere dangles.
// The atlas id counter is not reset, so a new face never takes an old face's id.
void Font::ClearAll() {
    Library& lib = Lib();
    lib.faces.clear();
    lib.resolved.clear();
    lib.missing.clear();
    lib.unusable.clear();
}

// Empties the atlas and forgets its glyphs. References returned by GetGlyph end here, and the new
// generation tells callers that their texture coordinates are stale.
void Font::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++version_;
    ++generation_;
}

// Places a box on the current shelf, a row as tall as its tallest glyph, and opens a new shelf
// below when the row is full. In a 512-wide atlas with the shelf at x 500, y 0 and height 24, a
// box 20 wide needs 521, so it goes to x 0, y 25.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (w + kPad > width_) {
        return false;
    }
    if (shelfX_ + w + kPad > width_) {
        shelfY_ += shelfH_ + kPad;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + kPad > height_) {
        if (height_ >= kMaxSize && width_ >= kMaxSize) {
            return false;
        }
        // Grow: the old pixels keep their places when only the height grows; a wider
        // atlas starts over.
        if (height_ < width_ || width_ >= kMaxSize) {
            height_ = std::min(kMaxSize, height_ * 2);
            pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
            ++generation_;  // texture coordinates of placed glyphs change with the height
        } else {
            Reset(std::min(kMaxSize, width_ * 2), height_);
        }
        // The recursion ends because each round doubles one side until the box fits or both sides
        // reach the maximum.
        return Pack(w, h, x, y);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

// Returns the cached glyph or draws it now. The reference lasts only until the atlas is next
// reset, which a later call for another glyph can cause, so copy what must be kept.
const Font::Glyph& Font::GetGlyph(std::uint32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The clamped size fits in the low 16 bits, so keys cannot collide: codepoint 65 at size 32
    // gives 65 * 65536 + 32 = 4259872.
    std::uint64_t key =
        (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    // Built as a local and stored last, because Pack may reset the atlas and clear the map on the
    // way.
    Glyph g;
    const stbtt_fontinfo* info = &impl_->info;
    // Pixels per font unit: with 2048 units to the em, size 32 gives 1/64, and an advance of 1024
    // units becomes 16 pixels.
    float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(pixelSize));
    int cp = static_cast<int>(codepoint);
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info, cp, &advance, &lsb);
    g.advance = static_cast<float>(advance) * scale;
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    stbtt_GetCodepointBitmapBox(info, cp, scale, scale, &ix0, &iy0, &ix1, &iy1);
    int w = ix1 - ix0, h = iy1 - iy0;
    // A glyph wider than the atlas or taller than its largest height (a huge size or a
    // damaged box) keeps its advance and draws nothing.
    if (w > 0 && h > 0 && w + kPad <= width_ && h + kPad <= kMaxSize) {
        int x = 0, y = 0;
        if (!Pack(w, h, x, y)) {
            // Full at its largest: start over with this glyph first. Callers see the
            // generation change and lay their text out again.
            Reset(width_, height_);
            if (!Pack(w, h, x, y)) {
                return glyphs_.emplace(key, g).first->second;
            }
        }
        // Drawn straight into the atlas, with the atlas width as the row stride. At x 10, y 25 in
        // a 512-wide atlas the first byte is 25 * 512 + 10 = 12810.
        stbtt_MakeCodepointBitmap(
            info,
            pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x, w,
            h, width_, scale, scale, cp);
        g.atlasX = x;
        g.atlasY = y;
        g.width = w;
        g.height = h;
        g.x0 = static_cast<float>(ix0);
        g.x1 = static_cast<float>(ix1);
        // The signs flip and the ends swap to make y run up: a box from -20 to 4 becomes y0 = -4,
        // y1 = 20.
        g.y0 = static_cast<float>(-iy1);  // stb's boxes run y down from the baseline
        g.y1 = static_cast<float>(-iy0);
        ++version_;
    }
    // Glyphs without pixels, such as a space, are cached too, with their advance and without a
    // version change.
    return glyphs_.emplace(key, g).first->second;
}

// Descent is normally negative, as it lies below the baseline, so line height is ascent - descent
// + gap.
Font::Metrics Font::GetMetrics(int pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
            static_cast<float>(gap) * scale};
}

// A signed adjustment to the left glyph's advance; the order of the pair matters.
float Font::Kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const {
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scale;
}

// Glyph index 0 is the font's "missing glyph" shape.
bool Font::HasGlyph(std::uint32_t codepoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

UITexture Font::Texture() const {
    UITexture t;
    t.kind = UITexture::Kind::FontAtlas;
    t.id = atlasId_;  // the version is filled in when the frame's draw list is complete
    return t;
}

// The pixel pointer refers to this font's own buffer and goes stale when the atlas grows, so take
// it after the frame's glyphs are drawn.
UIFontAtlas Font::Atlas() const {
    return {atlasId_, version_, width_, height_, pixels_.data()};
}

}  // namespace engine
