/*
 * Adds font, size, spacing, alignment and overflow settings to the colour, hits and effects of the
 * graphic record. Most settings have their own flag, which decides whether they are written. The
 * two constructors start from different colours, so the way a record is made matters until its
 * colour is set.
 */
#pragma once

#include <string>

#include "engine/ui/UIEnums.h"
#include "game/ui/ZEKTUIStyleComponentGraphic.h"

namespace game {

// A text label's look. `BestFit_sync` guards best fit and its minimum and maximum size.
// Dark grey (50/255) from the named constructor, white otherwise.
struct ZEKTUIStyleComponentText : ZEKTUIStyleComponentGraphic {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentText, ZEKTUIStyleComponentGraphic)
public:
    std::string font;  // a font resource name
    bool font_sync = true;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
    bool fontStyle_sync = true;
    std::int32_t FontSize = 14;
    bool FontSize_sync = true;
    float lineSpacing = 1.0f;
    bool lineSpacing_sync = true;
    bool RichText = true;
    bool RichText_sync = true;
    engine::TextAnchor Alignment = engine::TextAnchor::UpperLeft;
    bool Alignment_sync = true;
    bool alignByGeometry = false;
    bool alignByGeometry_sync = true;
    engine::HorizontalWrapMode HorizontalOverflow = engine::HorizontalWrapMode::Wrap;
    bool HorizontalOverflow_sync = true;
    // With horizontal wrapping as the other default, a long label breaks into lines and is cut off
    // at the bottom, not left to spill out.
    engine::VerticalWrapMode VerticalOverflow = engine::VerticalWrapMode::Truncate;
    bool VerticalOverflow_sync = true;
    bool BestFit = false;
    bool BestFit_sync = true;
    // Both limits start at 1, so turning on BestFit alone leaves 1 as the only size allowed. Set
    // both limits along with it.
    std::int32_t MinSize = 1;
    std::int32_t MaxSize = 1;

    // The graphic base's default constructor leaves Type at RectTransform and the colour
    // transparent black. Both assignments are needed for the record to target text and to carry a
    // visible colour.
    ZEKTUIStyleComponentText() {
        Type = UIComponentType::Text;
        color = {1, 1, 1, 1};
    }
    // The name has no default here, unlike in the selectable records: a default would make
    // construction without arguments ambiguous with the constructor above.
    explicit ZEKTUIStyleComponentText(std::string name)
        : ZEKTUIStyleComponentGraphic(std::move(name), UIComponentType::Text,
                                      {50.0f / 255, 50.0f / 255, 50.0f / 255, 1}) {}

    // Fonts are content names here; nothing needs loading.
    void LoadFont() {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentText>& t) {
        using T = ZEKTUIStyleComponentText;
        // Colour, pointer hits and effects are registered by the graphic record's Bind, so they
        // are not listed again.
        t.Field("font", &T::font)
            .Field("font_sync", &T::font_sync)
            .Field("fontStyle", &T::fontStyle)
            .Field("fontStyle_sync", &T::fontStyle_sync)
            .Field("FontSize", &T::FontSize)
            .Field("FontSize_sync", &T::FontSize_sync)
            .Field("lineSpacing", &T::lineSpacing)
            .Field("lineSpacing_sync", &T::lineSpacing_sync)
            .Field("RichText", &T::RichText)
            .Field("RichText_sync", &T::RichText_sync)
            .Field("Alignment", &T::Alignment)
            .Field("Alignment_sync", &T::Alignment_sync)
            .Field("alignByGeometry", &T::alignByGeometry)
            .Field("alignByGeometry_sync", &T::alignByGeometry_sync)
            .Field("HorizontalOverflow", &T::HorizontalOverflow)
            .Field("HorizontalOverflow_sync", &T::HorizontalOverflow_sync)
            .Field("VerticalOverflow", &T::VerticalOverflow)
            .Field("VerticalOverflow_sync", &T::VerticalOverflow_sync)
            .Field("BestFit", &T::BestFit)
            .Field("BestFit_sync", &T::BestFit_sync)
            .Field("MinSize", &T::MinSize)
            .Field("MaxSize", &T::MaxSize);
    }
};

}  // namespace game
