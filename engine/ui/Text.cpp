/*
 * Lays out a string into glyphs and emits a coloured quad for each one. LayoutFor keeps the last
 * result and reuses it until the text, settings, rectangle, scale or a used font's generation
 * changes; drawing and Layout share that cache, while PreferredSize measures apart from it.
 */
#include "engine/ui/Text.h"

#include <set>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Text)

Text::Text() {
    color = {50.0f / 255, 50.0f / 255, 50.0f / 255, 1.0f};
}

void Text::Bind(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("alignment", &Text::alignment)
        .Field("alignByGeometry", &Text::alignByGeometry)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Method("SetText", &Text::SetText)
        .Method("GetText", &Text::GetText);
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    return s;
}

// The two lists run in parallel, one generation per font. A text without glyphs has both empty and
// counts as unchanged.
bool Text::AtlasesUnchanged() const {
    for (std::size_t i = 0; i < cachedFonts_.size(); ++i) {
        if (cachedFonts_[i]->Generation() != cachedGenerations_[i]) {
            return false;
        }
    }
    return true;
}

// The returned reference points at the shared cache, so a later call with other inputs overwrites
// what it refers to.
const TextLayoutResult& Text::LayoutFor(const RectF& rect, float pixelScale) {
    TextSettings s = Settings();
    if (cacheValid_ && cachedText_ == text && cachedSettings_ == s && cachedRect_ == rect &&
        cachedScale_ == pixelScale && AtlasesUnchanged()) {
        return cache_;
    }
    cache_ = LayoutText(text, s, rect, pixelScale);
    cachedText_ = text;
    cachedSettings_ = s;
    cachedRect_ = rect;
    cachedScale_ = pixelScale;
    // The set reduces the glyphs to distinct fonts, so the check above costs one comparison per
    // font rather than per glyph.
    std::set<Font*> fonts;
    for (const LaidGlyph& g : cache_.glyphs) {
        fonts.insert(g.font);
    }
    cachedFonts_.assign(fonts.begin(), fonts.end());
    cachedGenerations_.clear();
    // Read after the layout, so a generation change caused by the layout itself does not make the
    // new entry stale at once.
    for (Font* f : cachedFonts_) {
        cachedGenerations_.push_back(f->Generation());
    }
    cacheValid_ = true;
    return cache_;
}

const TextLayoutResult& Text::Layout() {
    RectTransform* rt = Rect();
    // Reuses the last rectangle and scale, so asking for the layout between draws does not replace
    // the entry drawing relies on. Before the first layout it takes the own rectangle at scale 1.
    RectF rect = cacheValid_ ? cachedRect_ : (rt ? rt->Rect() : RectF{});
    return LayoutFor(rect, cacheValid_ ? cachedScale_ : 1.0f);
}

void Text::Populate(UIMesh& mesh, const RectF& rect, float pixelScale) {
    const TextLayoutResult& r = LayoutFor(rect, pixelScale);
    for (const LaidGlyph& g : r.glyphs) {
        // Set per glyph because one text can mix fonts, each with its own texture.
        mesh.SetTexture(g.font->Texture());
        Color c = color;
        if (g.hasColor) {
            c = g.color;
            // A glyph's own colour replaces the text colour but keeps its fade: alpha 1 in a text
            // of alpha 0.5 is drawn at 0.5.
            c.a *= color.a;
        }
        mesh.AddQuad(g.p, g.uv, c);
    }
}

// With overflow on both axes and best fit off, the empty rectangle does not constrain the text,
// and the extent is its natural size. The result stays local, so measuring leaves the cache alone.
bool Text::PreferredSize(Vector2& size) const {
    TextSettings s = Settings();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    TextLayoutResult r =
        LayoutText(text, s, RectF{0, 0, 0, 0}, cachedScale_ > 0.0f ? cachedScale_ : 1.0f);
    size = r.extent;
    return true;
}

}  // namespace engine
