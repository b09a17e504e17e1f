/*
 * Holds the look and the timing of a moving shine as plain data and binds both groups by member
 * name. No time is counted here: the record carries starting values for whichever code runs the
 * effect.
 */
#pragma once

#include "engine/ui/effects/UIEffectEnums.h"
#include "game/ui/UIStyleEnums.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// A band of light moving across the widget.
struct ZEKTUIStyleEffectShiny : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleEffectShiny, ZEKTUIStyleEffect)
public:
    float m_EffectFactor = 0.5f;
    float m_Width = 0.192f;
    float m_Rotation = 135.0f;  // degrees
    float m_Softness = 1.0f;
    float m_Brightness = 0.85f;
    float m_Gloss = 0.25f;
    engine::ShineEffectArea m_EffectArea = engine::ShineEffectArea::RectTransform;
    // Playing and looping are on by default, but the inherited `enabled` is still false, so a
    // fresh record describes an effect that is absent until `enabled` is set.
    bool m_Play = true;
    bool m_Loop = true;
    float m_Duration = 2.0f;   // seconds
    float m_LoopDelay = 1.0f;  // seconds
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffectShiny>& t) {
        using S = ZEKTUIStyleEffectShiny;
        // The order follows the declarations, which makes a forgotten member easy to spot.
        t.Field("m_EffectFactor", &S::m_EffectFactor)
            .Field("m_Width", &S::m_Width)
            .Field("m_Rotation", &S::m_Rotation)
            .Field("m_Softness", &S::m_Softness)
            .Field("m_Brightness", &S::m_Brightness)
            .Field("m_Gloss", &S::m_Gloss)
            .Field("m_EffectArea", &S::m_EffectArea)
            .Field("m_Play", &S::m_Play)
            .Field("m_Loop", &S::m_Loop)
            .Field("m_Duration", &S::m_Duration)
            .Field("m_LoopDelay", &S::m_LoopDelay)
            .Field("m_UpdateMode", &S::m_UpdateMode);
    }
};

}  // namespace game
