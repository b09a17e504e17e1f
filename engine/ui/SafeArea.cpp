#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(SafeArea)

namespace {

std::vector<ObjectHandle>& Reserved() {
    static std::vector<ObjectHandle> reserved;
    return reserved;
}
float gDeviceTop = 0.0f, gDeviceBottom = 0.0f;

// The reserved rectangles that are on screen now, in pixels (y down).
template <typename F>
void ForEachReserved(F&& f) {
    for (const ObjectHandle& h : Reserved()) {
        SceneObject* o = h.Get();
        if (o == nullptr || !o->ActiveInHierarchy()) {
            continue;
        }
        const auto* rt = o->GetComponent<RectTransform>();
        if (rt != nullptr && rt->HasLayout()) {
            f(rt->ScreenBounds());
        }
    }
}

}  // namespace

void SafeArea::Bind(TypeBuilder<SafeArea>&) {}

void SafeArea::Reserve(ObjectHandle object) {
    auto& r = Reserved();
    std::erase_if(r, [](const ObjectHandle& h) { return h.Get() == nullptr; });
    if (std::find(r.begin(), r.end(), object) == r.end()) {
        r.push_back(object);
    }
}

void SafeArea::Release(ObjectHandle object) {
    std::erase(Reserved(), object);
}

void SafeArea::SetDeviceInsets(float top, float bottom) {
    gDeviceTop = std::max(0.0f, top);
    gDeviceBottom = std::max(0.0f, bottom);
}

float SafeArea::TopInset() {
    float inset = gDeviceTop;
    const float h = static_cast<float>(Screen::Height());
    ForEachReserved([&](const RectF& r) {
        if (r.y <= 1.0f && r.height < h * 0.5f) {
            inset = std::max(inset, r.YMax());
        }
    });
    return inset;
}

float SafeArea::BottomInset() {
    float inset = gDeviceBottom;
    const float h = static_cast<float>(Screen::Height());
    ForEachReserved([&](const RectF& r) {
        if (r.YMax() >= h - 1.0f && r.height < h * 0.5f) {
            inset = std::max(inset, h - r.y);
        }
    });
    return inset;
}

void SafeArea::Awake() {
    if (auto* rt = Owner().GetComponent<RectTransform>()) {
        baseSizeDelta_ = rt->sizeDelta;
        baseAnchoredPosition_ = rt->anchoredPosition;
    }
}

void SafeArea::LateUpdate() {
    Apply();
}

void SafeArea::Apply() {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (rt == nullptr || !rt->HasLayout()) {
        return;
    }
    // Pixels to canvas units: the parent's screen height over its own height (the panel's
    // own scale, which the fit below may change, stays out of it).
    const auto* parent =
        Owner().Parent() != nullptr ? Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    const RectTransform* measure = parent != nullptr && parent->HasLayout() ? parent : rt;
    const RectF bounds = measure->ScreenBounds();
    const float units = measure->Rect().height;
    if (bounds.height <= 0.0f || units <= 0.0f) {
        return;
    }
    const float perPixel = units / bounds.height;
    const float top = TopInset() * perPixel, bottom = BottomInset() * perPixel;
    const bool stretched = rt->anchorMin.y != rt->anchorMax.y;
    if (stretched) {
        // Shrink by both strips; the centre moves up by the bottom strip's share and down by
        // the top one's, whatever the pivot's height (the pivot rides with the rectangle).
        rt->sizeDelta = {baseSizeDelta_.x, baseSizeDelta_.y - top - bottom};
        rt->anchoredPosition = {
            baseAnchoredPosition_.x,
            baseAnchoredPosition_.y + bottom * (1.0f - rt->pivot.y) - top * rt->pivot.y};
    } else if (rt->anchorMin.y >= 1.0f) {
        rt->anchoredPosition = {baseAnchoredPosition_.x, baseAnchoredPosition_.y - top};
    } else if (rt->anchorMax.y <= 0.0f) {
        rt->anchoredPosition = {baseAnchoredPosition_.x, baseAnchoredPosition_.y + bottom};
    } else {
        // Anchored in the middle: it keeps its lower edge, where the designer placed it
        // clear of what sits below, and is drawn smaller about that edge when its upper
        // edge would reach into the top strip (a grid on a wide, low phone screen).
        const float parentHeight = measure != rt ? measure->Rect().height : 0.0f;
        const float height = rt->Rect().height;
        float fit = 1.0f;
        float lower = 0.0f;
        if (parentHeight > 0.0f && height > 0.0f) {
            const float anchorY = parentHeight * 0.5f * (rt->anchorMin.y + rt->anchorMax.y);
            lower = anchorY + baseAnchoredPosition_.y - height * rt->pivot.y;
            const float room = parentHeight - top - std::max(lower, bottom);
            fit = height > room && room > 0.0f ? std::max(0.3f, room / height) : 1.0f;
        }
        // Scaling turns about the pivot: move it so the lower edge stays where it was.
        rt->anchoredPosition = {baseAnchoredPosition_.x,
                                baseAnchoredPosition_.y - (1.0f - fit) * height * rt->pivot.y};
        if (fit != baseScale_) {
            Vector3 scale = GetTransform().LocalScale();
            GetTransform().SetLocalScale(
                {scale.x * fit / baseScale_, scale.y * fit / baseScale_, scale.z});
            baseScale_ = fit;
        }
    }
}

}  // namespace engine
