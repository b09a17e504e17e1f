#pragma once

#include "engine/core/math/Vector3.h"
#include "game/ui/Animation.h"
#include "game/ui/ZEKTRecord.h"

namespace game {

// Target position: the anchored position of a widget with a layout rectangle, else the
// position (local with the event's isLocal).
struct AnimationMove : Animation {
    ZEKT_DERIVED_RECORD(AnimationMove, Animation)
public:
    engine::Vector3 Move{0, 0, 0};
    AnimationMove() : Animation(AnimationType::Move) {}
    static void Bind(engine::TypeBuilder<AnimationMove>& t) {
        t.Field("Move", &AnimationMove::Move);
    }
};

}  // namespace game
