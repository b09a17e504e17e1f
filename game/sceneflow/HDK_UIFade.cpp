/*
 * Moves a canvas group's alpha a step per frame while a direction flag is set. FadeIn and FadeOut
 * only choose the direction and Update does the work; the end of a fade is not signalled, so
 * callers poll GetAlpha. The flags stay set at the limits, where the clamp holds the value.
 */
#include "game/sceneflow/HDK_UIFade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HDK_UIFade)

void HDK_UIFade::Bind(engine::TypeBuilder<HDK_UIFade>& t) {
    t.Field("TextIn", &HDK_UIFade::TextIn)
        .Field("TextOut", &HDK_UIFade::TextOut)
        .Field("FadeSpeed", &HDK_UIFade::FadeSpeed)
        .Method("FadeIn", &HDK_UIFade::FadeIn)
        .Method("FadeOut", &HDK_UIFade::FadeOut)
        .Method("GetAlpha", &HDK_UIFade::GetAlpha);
}

// The lookup repeats on each call until a group is found, while `reported_` keeps the error to one
// log line.
engine::CanvasGroup* HDK_UIFade::Group() {
    if (!group_) {
        group_ = Owner().GetComponent<engine::CanvasGroup>();
        if (!group_ && !reported_) {
            reported_ = true;
            engine::Log::Error("HDK_UIFade on " + Owner().Path() + " has no CanvasGroup to fade");
        }
    }
    return group_.Get();
}

void HDK_UIFade::Start() {
    Group();
}

void HDK_UIFade::Update() {
    if (!TextIn && !TextOut) {
        return;
    }
    engine::CanvasGroup* group = Group();
    if (!group) {
        return;
    }
    // At speed 1.5 a frame of 0.02 s gives a step of 0.03, so 0.99 becomes 1.02 and is clamped to
    // 1.
    const float step = engine::Time::DeltaTime() * FadeSpeed;
    float alpha = group->alpha;
    if (TextIn) {
        alpha += step;
    }
    if (TextOut) {
        alpha -= step;
    }
    group->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void HDK_UIFade::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void HDK_UIFade::FadeOut() {
    TextIn = false;
    TextOut = true;
}

float HDK_UIFade::GetAlpha() {
    engine::CanvasGroup* group = Group();
    return group ? group->alpha : 0.0f;
}

bool HDK_UIFade::HasGroup() {
    return Group() != nullptr;
}

}  // namespace game
