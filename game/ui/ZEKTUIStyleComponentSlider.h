/*
 * Adds a slider's direction, range, whole-number rule and value to the selectable state group,
 * each with its own flag. The record keeps the numbers as given and leaves clamping to the widget.
 */
#pragma once

#include "game/ui/ZEKTUIStyleComponentSelectable.h"

namespace game {

// A slider's look and range. The value is written before the range, so the slider clamps
// it against the range it had.
struct ZEKTUIStyleComponentSlider : ZEKTUIStyleComponentSelectable {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentSlider, ZEKTUIStyleComponentSelectable)
public:
    bool direction_sync = true;
    bool MinValue_sync = true;
    float MinValue = 0.0f;
    bool MaxValue_sync = true;
    float MaxValue = 1.0f;
    bool WholeNumbers_sync = true;
    bool WholeNumbers = false;
    bool value_sync = true;
    // For example, with value 5 and MaxValue 10, a slider still ranging from 0 to 1 clamps the
    // value to 1 before its range grows. Applying the record again then gives 5.
    float value = 0.0f;
    engine::SliderDirection direction = engine::SliderDirection::LeftToRight;

    // Doubles as the default constructor, with Type set to Slider.
    explicit ZEKTUIStyleComponentSlider(std::string name = "New Style")
        : ZEKTUIStyleComponentSelectable(std::move(name), UIComponentType::Slider) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentSlider>& t) {
        using S = ZEKTUIStyleComponentSlider;
        t.Field("direction_sync", &S::direction_sync)
            .Field("MinValue_sync", &S::MinValue_sync)
            .Field("MinValue", &S::MinValue)
            .Field("MaxValue_sync", &S::MaxValue_sync)
            .Field("MaxValue", &S::MaxValue)
            .Field("WholeNumbers_sync", &S::WholeNumbers_sync)
            .Field("WholeNumbers", &S::WholeNumbers)
            .Field("value_sync", &S::value_sync)
            .Field("value", &S::value)
            .Field("direction", &S::direction);
    }
};

}  // namespace game
