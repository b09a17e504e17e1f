/*
 * Holds position, size, pivot, rotation and scale for a widget's rectangle, each with its own
 * flag. Unlike the graphic and selectable records, whose flags start on, this one needs both the
 * value and its flag set before a setting counts.
 */
#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleComponent.h"

namespace game {

// The layout rectangle of a widget. Every flag starts off, so a new record changes nothing.
struct ZEKTUIStyleComponentRectTransform : ZEKTUIStyleComponent {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentRectTransform, ZEKTUIStyleComponent)
public:
    // Turning on the flag without editing the value asks for position zero; it does not mean
    // keeping the widget's own position.
    engine::Vector3 localPosition{0, 0, 0};
    bool localPosition_sync = false;
    engine::Vector2 size{160, 40};
    bool size_sync = false;
    engine::Vector2 pivot{0.5f, 0.5f};
    bool pivot_sync = false;
    engine::Vector3 localRotation{0, 0, 0};  // Euler degrees
    bool localRotation_sync = false;
    // One on each axis is the neutral scale, so turning on the flag alone asks for an unscaled
    // widget; zeros would collapse it.
    engine::Vector3 localScale{1, 1, 1};
    bool localScale_sync = false;

    // The type equals the base default but is passed anyway, so this record does not depend on
    // that default.
    explicit ZEKTUIStyleComponentRectTransform(std::string name = "New Style")
        : ZEKTUIStyleComponent(std::move(name), UIComponentType::RectTransform) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentRectTransform>& t) {
        using R = ZEKTUIStyleComponentRectTransform;
        t.Field("localPosition", &R::localPosition)
            .Field("localPosition_sync", &R::localPosition_sync)
            .Field("size", &R::size)
            .Field("size_sync", &R::size_sync)
            .Field("pivot", &R::pivot)
            .Field("pivot_sync", &R::pivot_sync)
            .Field("localRotation", &R::localRotation)
            .Field("localRotation_sync", &R::localRotation_sync)
            .Field("localScale", &R::localScale)
            .Field("localScale_sync", &R::localScale_sync);
    }
};

}  // namespace game
