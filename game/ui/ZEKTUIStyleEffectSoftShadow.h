/*
 * Holds the settings of a blurred shadow and binds them by member name, with no drawing code of
 * its own. The inherited `enabled` starts false, so the defaults describe a shadow that is not yet
 * present.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/ui/effects/UIEffectEnums.h"
#include "game/ui/UIStyleEnums.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// A soft shadow outside or inside the widget.
struct ZEKTUIStyleEffectSoftShadow : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleEffectSoftShadow, ZEKTUIStyleEffect)
public:
    SoftShadowType ShadowType = SoftShadowType::OuterShadow;
    float Size = 32.0f;
    float spread = 0.0f;
    // The offset is kept as an angle and a distance, unlike the x and y pair in the hard shadow
    // record, so values cannot be copied from one to the other without converting them.
    float offsetAngle = 90.0f;  // degrees
    float offsetDistance = 8.0f;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.3f};
    engine::SoftShadowBlendMode blendMode = engine::SoftShadowBlendMode::Normal;
    // Bound like the other members although it does not describe the shadow itself.
    bool AdvancedFoldOut = false;  // authoring display state
    bool useCasterAlpha = true;
    bool ignoreCasterColor = false;
    engine::ColorBleedMode bleedMode = engine::ColorBleedMode::Black;

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffectSoftShadow>& t) {
        using S = ZEKTUIStyleEffectSoftShadow;
        t.Field("ShadowType", &S::ShadowType)
            .Field("Size", &S::Size)
            .Field("spread", &S::spread)
            .Field("offsetAngle", &S::offsetAngle)
            .Field("offsetDistance", &S::offsetDistance)
            .Field("color", &S::color)
            .Field("blendMode", &S::blendMode)
            .Field("AdvancedFoldOut", &S::AdvancedFoldOut)
            .Field("useCasterAlpha", &S::useCasterAlpha)
            .Field("ignoreCasterColor", &S::ignoreCasterColor)
            .Field("bleedMode", &S::bleedMode);
    }
};

}  // namespace game
