#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// Target size of the layout rectangle (relative to its anchors).
struct AnimationSize : Animation {
    ZEKT_DERIVED_RECORD(AnimationSize, Animation)
public:
    engine::Vector2 Size{0, 0};
    AnimationSize() : Animation(AnimationType::Size) {}
    static void Bind(engine::TypeBuilder<AnimationSize>& t) {
        t.Field("Size", &AnimationSize::Size);
    }
};

}  // namespace game
