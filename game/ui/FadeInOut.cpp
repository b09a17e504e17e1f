/*
 * Drives a canvas group's alpha up and down without end. FadeIn and FadeOut only set a pair of
 * opposite flags; Update moves the alpha and calls the other method at each end.
 */
#include "game/ui/FadeInOut.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(FadeInOut)

void FadeInOut::Bind(engine::TypeBuilder<FadeInOut>& t) {
    t.Field("TimeScale", &FadeInOut::TimeScale)
        .Method("FadeIn", &FadeInOut::FadeIn)
        .Method("FadeOut", &FadeInOut::FadeOut);
}

void FadeInOut::Start() {
    group_ = Owner().GetComponent<engine::CanvasGroup>();
    FadeOut();
}

void FadeInOut::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void FadeInOut::FadeOut() {
    TextIn = false;
    TextOut = true;
}

void FadeInOut::Update() {
    engine::CanvasGroup* group = group_.Get();
    if (!group) {
        return;
    }
    // At the default scale of 0.5 a full sweep takes 2 seconds.
    const float step = engine::Time::DeltaTime() * TimeScale;
    if (TextIn) {
        group->alpha = std::clamp(group->alpha + step, 0.0f, 1.0f);
        if (group->alpha >= 1.0f) {
            FadeOut();
        }
    }
    // Not an else, so a turn at the top is followed by a step down in the same frame: with a step
    // of 0.01, 0.995 is clamped to 1 and then lowered to 0.99. After a turn at the bottom, the
    // rise begins with the next update.
    if (TextOut) {
        group->alpha = std::clamp(group->alpha - step, 0.0f, 1.0f);
        if (group->alpha <= 0.0f) {
            FadeIn();
        }
    }
}

}  // namespace game
