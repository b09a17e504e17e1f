#pragma once

#include "engine/core/math/Vector3.h"
#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// Target rotation in Euler degrees, or the amount of a punch or a shake.
struct AnimationRotate : Animation {
    ZEKT_DERIVED_RECORD(AnimationRotate, Animation)
public:
    engine::Vector3 Rotate{0, 0, 0};
    AnimationEffect RotateEffect = AnimationEffect::None;
    AnimationRotate() : Animation(AnimationType::Rotate) {}
    static void Bind(engine::TypeBuilder<AnimationRotate>& t) {
        t.Field("Rotate", &AnimationRotate::Rotate)
            .Field("RotateEffect", &AnimationRotate::RotateEffect);
    }
};

}  // namespace game
