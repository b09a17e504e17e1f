#pragma once

#include "game/ui/ZEKTUIStyleComponentSelectable.h"

namespace game {

// A button's look: the selectable state group and its click sound.
struct ZEKTUIStyleComponentButton : ZEKTUIStyleComponentSelectable {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentButton, ZEKTUIStyleComponentSelectable)
public:
    explicit ZEKTUIStyleComponentButton(std::string name = "New Style")
        : ZEKTUIStyleComponentSelectable(std::move(name), UIComponentType::Button) {}
};

}  // namespace game
