#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectF.h"

namespace engine {

// Keeps its layout rectangle clear of the screen's reserved strips: the ad banner (the ad
// overlay reserves it while it shows) and, where a platform reports them, notches and
// rounded corners. On a panel stretched over the screen's height, the panel's top and
// bottom edges move in by the strips, so everything laid out inside it stays visible and
// pressable; on a rectangle anchored to the top (or bottom) edge, the rectangle moves down
// (or up) by the strip; one anchored in the middle keeps its lower edge and is drawn
// smaller when its upper edge would reach into the top strip. A rectangle reserved at the
// top edge makes the top strip, one at the bottom edge the bottom strip. Anchors stay as
// they are.
class SafeArea : public Component {
    CROPLINE_COMPONENT(SafeArea, Component)
public:
    static void Bind(TypeBuilder<SafeArea>& t);

    // An object whose screen rectangle is kept free while it is active (the banner strip).
    static void Reserve(ObjectHandle object);
    static void Release(ObjectHandle object);
    // Insets in screen pixels that platforms report (notches, rounded corners).
    static void SetDeviceInsets(float top, float bottom);
    // Pixels kept free at the top and the bottom edge of the screen, as of now.
    static float TopInset();
    static float BottomInset();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();

    Vector2 baseSizeDelta_;
    Vector2 baseAnchoredPosition_;
    float baseScale_ = 1.0f;  // the share of its size it is drawn at to fit the safe area
};

}  // namespace engine
