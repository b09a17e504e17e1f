/*
 * Holds how a scroll view moves, how its two scroll bars show and what is heard while it scrolls.
 * It derives from the plain style record, so it has no state colours, animator triggers or
 * selectable sound. Some values have no flag of their own and travel with a neighbouring setting,
 * so the two must be chosen together.
 */
#pragma once

#include "engine/ui/UIEnums.h"
#include "game/ui/ZEKTUISoundEffectAudioSource.h"
#include "game/ui/ZEKTUIStyleComponent.h"

namespace game {

// A scroll view's behaviour and the sound it plays while it scrolls. `movementType_sync`
// also guards the elasticity, `Inertia_sync` the deceleration rate, and each scroll bar
// visibility flag that bar's spacing.
struct ZEKTUIStyleComponentScrollRect : ZEKTUIStyleComponent {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentScrollRect, ZEKTUIStyleComponent)
public:
    bool Horizontal = true;
    bool Horizontal_sync = true;
    bool Vertical = true;
    bool Vertical_sync = true;
    engine::MovementType movementType = engine::MovementType::Elastic;
    bool movementType_sync = true;
    // A style cannot set the elasticity alone: turning on movementType_sync to write it writes
    // movementType as well.
    float elasticity = 0.1f;
    bool Inertia = true;
    bool Inertia_sync = true;
    // Shares Inertia_sync, so a style that sets this rate must also hold the Inertia value the
    // widget should have.
    float DecelerationRate = 0.135f;
    float ScrollSensativity = 1.0f;
    bool ScrollSensativity_sync = true;
    engine::ScrollbarVisibility HorizontalScrollbarVisibility =
        engine::ScrollbarVisibility::AutoHideAndExpandViewport;
    bool HorizontalScrollbarVisibility_sync = true;
    // Follows the horizontal visibility flag alone. The vertical bar has its own flag and spacing,
    // so one bar can be styled without the other.
    float HorizontalScrollbarSpacing = -3.0f;
    engine::ScrollbarVisibility VerticalScrollbarVisibility =
        engine::ScrollbarVisibility::AutoHideAndExpandViewport;
    bool VerticalScrollbarVisibility_sync = true;
    float VerticalScrollbarSpacing = -3.0f;
    // Built by the Embedded factory, as for the input field's sound; LoadFiles changes just its
    // Clip and Mixer.
    ZEKTUISoundEffectAudioSource onValueChange = ZEKTUISoundEffectAudioSource::Embedded();

    explicit ZEKTUIStyleComponentScrollRect(std::string name = "New Style")
        : ZEKTUIStyleComponent(std::move(name), UIComponentType::ScrollRect) {}

    // Authoring: the default click and mixer group for the scroll sound.
    void LoadFiles();

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentScrollRect>& t) {
        using S = ZEKTUIStyleComponentScrollRect;
        // Values without a flag of their own, such as elasticity and the spacings, are registered
        // like the rest. The type and name fields come from the base record's Bind.
        t.Field("Horizontal", &S::Horizontal)
            .Field("Horizontal_sync", &S::Horizontal_sync)
            .Field("Vertical", &S::Vertical)
            .Field("Vertical_sync", &S::Vertical_sync)
            .Field("movementType", &S::movementType)
            .Field("movementType_sync", &S::movementType_sync)
            .Field("elasticity", &S::elasticity)
            .Field("Inertia", &S::Inertia)
            .Field("Inertia_sync", &S::Inertia_sync)
            .Field("DecelerationRate", &S::DecelerationRate)
            .Field("ScrollSensativity", &S::ScrollSensativity)
            .Field("ScrollSensativity_sync", &S::ScrollSensativity_sync)
            .Field("HorizontalScrollbarVisibility", &S::HorizontalScrollbarVisibility)
            .Field("HorizontalScrollbarVisibility_sync", &S::HorizontalScrollbarVisibility_sync)
            .Field("HorizontalScrollbarSpacing", &S::HorizontalScrollbarSpacing)
            .Field("VerticalScrollbarVisibility", &S::VerticalScrollbarVisibility)
            .Field("VerticalScrollbarVisibility_sync", &S::VerticalScrollbarVisibility_sync)
            .Field("VerticalScrollbarSpacing", &S::VerticalScrollbarSpacing)
            .Field("onValueChange", &S::onValueChange);
    }
};

}  // namespace game
