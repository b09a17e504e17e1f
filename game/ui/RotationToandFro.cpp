/*
 * Hands the whole swing to one looping tween at start, so there is no per-frame code here.
 */
#include "game/ui/RotationToandFro.h"

#include "engine/tween/Tween.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(RotationToandFro)

void RotationToandFro::Bind(engine::TypeBuilder<RotationToandFro>& t) {
    t.Field("Rotation", &RotationToandFro::Rotation)
        .Field("AnimationTime", &RotationToandFro::AnimationTime);
}

void RotationToandFro::Start() {
    engine::TweenOptions options;
    options.time = AnimationTime;
    options.ease = engine::EaseType::easeInOutCubic;
    // Ping-pong plays the tween backwards after each run, so the object does not jump back to its
    // first rotation.
    options.loop = engine::LoopType::pingPong;
    options.isLocal = true;
    engine::Tween::RotateTo(Owner(), Rotation, options);
}

}  // namespace game
