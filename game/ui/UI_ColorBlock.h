#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Color.h"
#include "game/base/StoredKeys.h"

namespace game {

// The four colours of a UI colour theme.
struct UI_ColorBlock {
    CROPLINE_RECORD(UI_ColorBlock)
public:
    engine::Color MainColor{1, 1, 1, 1};
    engine::Color SecondaryColor{1, 1, 1, 1};
    engine::Color TextColor{1, 1, 1, 1};
    engine::Color SecondaryTextColor{1, 1, 1, 1};

    // The stored name of a theme colour ("MainColor"), which its four channel keys extend.
    static std::string PrefixOf(ThemeColour colour) {
        const std::string_view red = StoredKeys::Colour(colour, ColourChannel::R).name;
        return std::string(red.substr(0, red.size() - 1));
    }

    static void Bind(engine::TypeBuilder<UI_ColorBlock>& t) {
        t.Field("MainColor", &UI_ColorBlock::MainColor)
            .Field("SecondaryColor", &UI_ColorBlock::SecondaryColor)
            .Field("TextColor", &UI_ColorBlock::TextColor)
            .Field("SecondaryTextColor", &UI_ColorBlock::SecondaryTextColor);
    }
};

}  // namespace game
