/*
 * Describes an outline by colour, offset and alpha use, and binds those three members by name; the
 * drawing is done elsewhere.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// An outline round the widget.
struct ZEKTUIStyleEffectOutline : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleEffectOutline, ZEKTUIStyleEffect)
public:
    engine::Color EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    // The components have opposite signs, so the default offset is diagonal, one unit along each
    // axis.
    engine::Vector2 EffectDistance{1.0f, -1.0f};
    bool UseGraphicAlpha = true;

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffectOutline>& t) {
        t.Field("EffectColor", &ZEKTUIStyleEffectOutline::EffectColor)
            .Field("EffectDistance", &ZEKTUIStyleEffectOutline::EffectDistance)
            .Field("UseGraphicAlpha", &ZEKTUIStyleEffectOutline::UseGraphicAlpha);
    }
};

}  // namespace game
