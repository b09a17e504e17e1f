#pragma once

#include <vector>

#include "engine/ui/UIRecords.h"
#include "game/ui/ZEKTUIStyleComponentSelectable.h"

namespace game {

// A dropdown's look and options. The value is written before the options, so the
// dropdown clamps it against the options it had.
struct ZEKTUIStyleComponentDropDown : ZEKTUIStyleComponentSelectable {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentDropDown, ZEKTUIStyleComponentSelectable)
public:
    bool Value_sync = true;
    bool optionsList_sync = true;
    bool optionsList_Foldout = false;  // authoring display state
    std::vector<engine::DropdownOption> optionsList = DefaultOptions();
    std::int32_t value = 0;

    explicit ZEKTUIStyleComponentDropDown(std::string name = "New Style")
        : ZEKTUIStyleComponentSelectable(std::move(name), UIComponentType::DropDown) {}

    static std::vector<engine::DropdownOption> DefaultOptions() {
        std::vector<engine::DropdownOption> options(3);
        options[0].text = "Option A";
        options[1].text = "Option B";
        options[2].text = "Option C";
        return options;
    }

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentDropDown>& t) {
        using D = ZEKTUIStyleComponentDropDown;
        t.Field("Value_sync", &D::Value_sync)
            .Field("optionsList_sync", &D::optionsList_sync)
            .Field("optionsList_Foldout", &D::optionsList_Foldout)
            .Field("optionsList", &D::optionsList)
            .Field("value", &D::value);
    }
};

}  // namespace game
