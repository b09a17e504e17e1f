#pragma once

#include "engine/core/TypeBuilder.h"
#include "game/ui/UIAnimationEnums.h"

namespace game {

// One animated property of a UI animation event: whether it runs, what it animates and
// whether it goes to or comes from its value. The subclasses hold the value.
struct Animation {
    CROPLINE_RECORD(Animation)
public:
    bool enabled = false;
    bool foldout = false;  // authoring display state
    AnimationType Type = AnimationType::Color;
    AnimationMethod Method = AnimationMethod::To;

    Animation() = default;
    explicit Animation(AnimationType type) : Type(type) {}

    static void Bind(engine::TypeBuilder<Animation>& t) {
        t.Field("enabled", &Animation::enabled)
            .Field("foldout", &Animation::foldout)
            .Field("Type", &Animation::Type)
            .Field("Method", &Animation::Method);
    }
};

}  // namespace game
