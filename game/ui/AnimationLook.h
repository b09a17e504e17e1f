#pragma once

#include "engine/core/math/Vector3.h"
#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// A world point the object turns to face.
struct AnimationLook : Animation {
    ZEKT_DERIVED_RECORD(AnimationLook, Animation)
public:
    engine::Vector3 Look{0, 0, 0};
    AnimationLook() : Animation(AnimationType::Look) {}
    static void Bind(engine::TypeBuilder<AnimationLook>& t) {
        t.Field("Look", &AnimationLook::Look);
    }
};

}  // namespace game
