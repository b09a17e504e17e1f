/*
 * Runs the timed fades of the state tint and supplies the defaults subclasses override: no
 * geometry, hits accepted, no size of its own. Both fade calls end in CrossFadeColor, and
 * AdvanceFade then moves the tint until no time is left.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Graphic)

void Graphic::Bind(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetColor", &Graphic::SetColor)
        .Method("GetColor", &Graphic::GetColor);
}

RectTransform* Graphic::Rect() const {
    return Owner().GetComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) {
        // Using the present alpha also stops an alpha fade that is still running.
        target.a = tint_.a;
    }
    if (duration <= 0.0f) {
        tint_ = target;
        fadeLeft_ = 0.0f;
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeTotal_ = fadeLeft_ = duration;
    fadeRealTime_ = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // A running colour fade keeps its goal, but starts again from the present tint with the new
    // duration.
    Color target = fadeLeft_ > 0.0f ? fadeTo_ : tint_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade(float gameDelta, float realDelta) {
    if (fadeLeft_ <= 0.0f) {
        return;
    }
    fadeLeft_ -= fadeRealTime_ ? realDelta : gameDelta;
    if (fadeLeft_ <= 0.0f) {
        fadeLeft_ = 0.0f;
        tint_ = fadeTo_;
        return;
    }
    // With 0.5 of 2 seconds left the tint is 0.75 of the way.
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, 1.0f - fadeLeft_ / fadeTotal_);
}

void Graphic::Populate(UIMesh&, const RectF&, float) {}

bool Graphic::HitLocal(Vector2, const RectF&) const {
    return true;
}

bool Graphic::PreferredSize(Vector2&) const {
    return false;
}

}  // namespace engine
