/*
 * Extends the common animation settings with an opacity value that defaults to 0, and presets the
 * type to Fade.
 */
#pragma once

#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// Target opacity.
struct AnimationFade : Animation {
    ZEKT_DERIVED_RECORD(AnimationFade, Animation)
public:
    float Alpha = 0.0f;
    AnimationFade() : Animation(AnimationType::Fade) {}
    static void Bind(engine::TypeBuilder<AnimationFade>& t) {
        t.Field("Alpha", &AnimationFade::Alpha);
    }
};

}  // namespace game
