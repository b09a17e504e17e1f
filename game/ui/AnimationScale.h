#pragma once

#include "engine/core/math/Vector3.h"
#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// Target local scale, or the amount of a punch or a shake.
struct AnimationScale : Animation {
    ZEKT_DERIVED_RECORD(AnimationScale, Animation)
public:
    engine::Vector3 Scale{0, 0, 0};
    AnimationEffect ScaleEffect = AnimationEffect::None;
    AnimationScale() : Animation(AnimationType::Scale) {}
    static void Bind(engine::TypeBuilder<AnimationScale>& t) {
        t.Field("Scale", &AnimationScale::Scale).Field("ScaleEffect", &AnimationScale::ScaleEffect);
    }
};

}  // namespace game
