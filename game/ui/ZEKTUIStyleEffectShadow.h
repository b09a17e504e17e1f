/*
 * Describes a hard shadow with the same three settings and defaults as the outline record. The two
 * types share no more than their base, so a default changed in one must be changed in the other to
 * keep them alike.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// A hard shadow beneath the widget.
struct ZEKTUIStyleEffectShadow : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleEffectShadow, ZEKTUIStyleEffect)
public:
    engine::Color EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 EffectDistance{1.0f, -1.0f};
    bool UseGraphicAlpha = true;

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffectShadow>& t) {
        t.Field("EffectColor", &ZEKTUIStyleEffectShadow::EffectColor)
            .Field("EffectDistance", &ZEKTUIStyleEffectShadow::EffectDistance)
            .Field("UseGraphicAlpha", &ZEKTUIStyleEffectShadow::UseGraphicAlpha);
    }
};

}  // namespace game
