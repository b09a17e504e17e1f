/*
 * Adds the check mark's transition and its flag to the selectable state group. The record has no
 * field for whether the toggle is on, so a style carries no checked state.
 */
#pragma once

#include "game/ui/ZEKTUIStyleComponentSelectable.h"

namespace game {

// A toggle's look: the selectable state group and how its check mark appears.
struct ZEKTUIStyleComponentToggle : ZEKTUIStyleComponentSelectable {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentToggle, ZEKTUIStyleComponentSelectable)
public:
    engine::ToggleTransition toggleTransition = engine::ToggleTransition::Fade;
    bool toggleTransition_sync = true;

    // Also the default constructor; it fixes Type to Toggle.
    explicit ZEKTUIStyleComponentToggle(std::string name = "New Style")
        : ZEKTUIStyleComponentSelectable(std::move(name), UIComponentType::Toggle) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentToggle>& t) {
        t.Field("toggleTransition", &ZEKTUIStyleComponentToggle::toggleTransition)
            .Field("toggleTransition_sync", &ZEKTUIStyleComponentToggle::toggleTransition_sync);
    }
};

}  // namespace game
