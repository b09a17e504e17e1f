#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// A text label drawn with a TrueType font (a resource under content/fonts, by name). See
// LayoutText for wrapping, truncation, alignment, best fit and rich-text tags. The layout
// is kept until the text, a setting, the rectangle's size or the canvas scale changes.
class Text : public Graphic {
    CROPLINE_COMPONENT(Text, Graphic)
public:
    Text();

    std::string text;
    std::string font = "DejaVuSans";
    std::int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;  // kept for content; lines align by their advance widths
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    std::int32_t resizeTextMinSize = 10;
    std::int32_t resizeTextMaxSize = 40;

    void SetText(std::string value) { text = std::move(value); }
    std::string GetText() { return text; }

    TextSettings Settings() const;
    // The layout for the rectangle as last drawn (laid out now if anything changed).
    const TextLayoutResult& Layout();
    const RectF& LayoutRect() const { return cachedRect_; }
    float LayoutPixelScale() const { return cachedScale_; }

    void Populate(UIMesh& mesh, const RectF& rect, float pixelScale) override;
    bool PreferredSize(Vector2& size) const override;

    static void Bind(TypeBuilder<Text>& t);

private:
    const TextLayoutResult& LayoutFor(const RectF& rect, float pixelScale);
    bool AtlasesUnchanged() const;

    TextLayoutResult cache_;
    std::string cachedText_;
    TextSettings cachedSettings_;
    RectF cachedRect_;
    float cachedScale_ = 0.0f;
    std::vector<Font*> cachedFonts_;
    std::vector<std::uint32_t> cachedGenerations_;
    bool cacheValid_ = false;
};

}  // namespace engine
