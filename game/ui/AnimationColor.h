#pragma once

#include "engine/core/math/Color.h"
#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// Target colour of the widget's graphic or sprite.
struct AnimationColor : Animation {
    ZEKT_DERIVED_RECORD(AnimationColor, Animation)
public:
    engine::Color Color{1, 1, 1, 1};
    AnimationColor() : Animation(AnimationType::Color) {}
    static void Bind(engine::TypeBuilder<AnimationColor>& t) {
        t.Field("Color", &AnimationColor::Color);
    }
};

}  // namespace game
