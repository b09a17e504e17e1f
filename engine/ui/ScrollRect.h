#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// A scroll view: moves `content` inside `viewport` (default: its own rectangle) by drags
// and the wheel, on the allowed axes. Unrestricted lets the content go anywhere; Clamped
// keeps it covering the viewport; Elastic lets it overshoot while dragged and springs it
// back in about `elasticity` seconds. With `inertia` a released drag glides on, its speed
// multiplied by `decelerationRate` every second. Scroll bars follow the position and move
// it; AutoHide hides a bar while the content fits, AutoHideAndExpandViewport also lets the
// viewport take the bar's place. Motion runs on real time, so menus scroll while the game
// is paused. `onValueChanged` gets the normalised position (0..1, y 0 at the bottom).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    CROPLINE_COMPONENT(ScrollRect, Component)
public:
    ComponentRef<RectTransform> content;
    ComponentRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    ComponentRef<Scrollbar> horizontalScrollbar;
    ComponentRef<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility =
        ScrollbarVisibility::AutoHideAndExpandViewport;
    ScrollbarVisibility verticalScrollbarVisibility =
        ScrollbarVisibility::AutoHideAndExpandViewport;
    float horizontalScrollbarSpacing = -3.0f;
    float verticalScrollbarSpacing = -3.0f;
    Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void Bind(TypeBuilder<ScrollRect>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    RectTransform* View() const;
    bool Measure(Bounds& view, Bounds& contentBounds) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAlong(int axis, float position);
    void UpdateScrollbars();
    void UpdateVisibility();
    void HookScrollbars();
    void UnhookScrollbars();

    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 lastNormalized_{-1.0f, -1.0f};
    bool dragging_ = false;
    int hListener_ = 0, vListener_ = 0;
    ComponentRef<Scrollbar> hookedH_, hookedV_;
    bool updatingBars_ = false;
};

}  // namespace engine
