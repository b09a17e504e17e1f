/*
 * Holds the settings of a gradient effect as plain data and registers them with the type builder
 * under their member names. Nothing here computes or draws the gradient; whether the effect is
 * present comes from the inherited `enabled`, which stays false because this record has no
 * constructor that sets it.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/effects/UIEffectEnums.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// A colour gradient across the widget.
struct ZEKTUIStyleEffectGradient : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleEffectGradient, ZEKTUIStyleEffect)
public:
    engine::GradientDirection m_Direction = engine::GradientDirection::Horizontal;
    // The four colours all start as opaque white, so a fresh record describes no visible change of
    // colour.
    engine::Color m_Color1{1, 1, 1, 1};
    engine::Color m_Color2{1, 1, 1, 1};
    engine::Color m_Color3{1, 1, 1, 1};
    engine::Color m_Color4{1, 1, 1, 1};
    float m_Rotation = 0.0f;  // degrees
    float m_Offset = 0.0f;
    engine::Vector2 m_Offset2{0.0f, 0.0f};
    engine::GradientStyle m_GradientStyle = engine::GradientStyle::Rect;
    engine::GradientColorSpace m_ColorSpace = engine::GradientColorSpace::Uninitialized;
    bool m_IgnoreAspectRatio = true;

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffectGradient>& t) {
        using G = ZEKTUIStyleEffectGradient;
        // A new member needs its own entry here to be bound. `enabled` and `foldOut` are left out
        // because the base's Bind registers them.
        t.Field("m_Direction", &G::m_Direction)
            .Field("m_Color1", &G::m_Color1)
            .Field("m_Color2", &G::m_Color2)
            .Field("m_Color3", &G::m_Color3)
            .Field("m_Color4", &G::m_Color4)
            .Field("m_Rotation", &G::m_Rotation)
            .Field("m_Offset", &G::m_Offset)
            .Field("m_Offset2", &G::m_Offset2)
            .Field("m_GradientStyle", &G::m_GradientStyle)
            .Field("m_ColorSpace", &G::m_ColorSpace)
            .Field("m_IgnoreAspectRatio", &G::m_IgnoreAspectRatio);
    }
};

}  // namespace game
