#pragma once

#include <string>

#include "game/ui/UIStyleEnums.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// The animator settings of an animation-transition widget. `controller` and `avatar`
// name content assets; either may be empty. Enabled from the start.
struct ZEKTUIStyleEffectAnimator : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleEffectAnimator, ZEKTUIStyleEffect)
public:
    std::string controller;
    std::string avatar;
    bool ApplyRootMotion = false;
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode CullingMode = AnimatorCullingMode::AlwaysAnimate;

    ZEKTUIStyleEffectAnimator() { enabled = true; }

    static void Bind(engine::TypeBuilder<ZEKTUIStyleEffectAnimator>& t) {
        using A = ZEKTUIStyleEffectAnimator;
        t.Field("controller", &A::controller)
            .Field("avatar", &A::avatar)
            .Field("ApplyRootMotion", &A::ApplyRootMotion)
            .Field("UpdateMode", &A::UpdateMode)
            .Field("CullingMode", &A::CullingMode);
    }
};

}  // namespace game
