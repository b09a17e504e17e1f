/*
 * Adds the settings of a scroll bar to the selectable state group, each with a flag of its own. A
 * style can therefore fix the direction and handle size without dictating the rest.
 */
#pragma once

#include "game/ui/ZEKTUIStyleComponentSelectable.h"

namespace game {

// A scroll bar's look: direction, position, handle size and steps.
struct ZEKTUIStyleComponentScrollBar : ZEKTUIStyleComponentSelectable {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentScrollBar, ZEKTUIStyleComponentSelectable)
public:
    bool direction_sync = true;
    engine::SliderDirection direction = engine::SliderDirection::LeftToRight;
    // While this is on, the style also carries a scroll position, 0 by default. Clear it for a
    // style that should change the look and leave the position alone.
    bool value_sync = true;
    float value = 0.0f;
    bool Size_sync = true;
    float Size = 0.2f;
    bool NoofSteps_sync = true;
    std::int32_t NoofSteps = 0;

    // Also serves as the default constructor, and fixes Type to ScrollBar.
    explicit ZEKTUIStyleComponentScrollBar(std::string name = "New Style")
        : ZEKTUIStyleComponentSelectable(std::move(name), UIComponentType::ScrollBar) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentScrollBar>& t) {
        using S = ZEKTUIStyleComponentScrollBar;
        t.Field("direction_sync", &S::direction_sync)
            .Field("direction", &S::direction)
            .Field("value_sync", &S::value_sync)
            .Field("value", &S::value)
            .Field("Size_sync", &S::Size_sync)
            .Field("Size", &S::Size)
            .Field("NoofSteps_sync", &S::NoofSteps_sync)
            .Field("NoofSteps", &S::NoofSteps);
    }
};

}  // namespace game
