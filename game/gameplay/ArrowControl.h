#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// One of the two on-screen steering buttons. While held, steering ramps at 1 unit per
// second toward the button's target (`DestinValue`: negative left, positive right); after
// release it returns toward 0 at 1.5 units per second, snapping to 0 once within 0.05, and
// keeps the opposite button's value in step. Every physics step in which it is held or
// returning it writes the steering into the vehicle kit's standard input.
class ArrowControl : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
    CROPLINE_COMPONENT(ArrowControl, engine::Component)
public:
    engine::ObjectHandle InputController;  // carries the standard input
    float value = 0.0f;
    float DestinValue = 0.0f;
    bool Pressed = false;
    bool RecentReleased = false;
    engine::ObjectHandle TheOtherArrow;

    static constexpr float PressRate = 1.0f;   // units per second
    static constexpr float ReturnRate = 1.5f;  // units per second
    static constexpr float SnapBelow = 0.05f;

    void ButtonPressed();
    void ButtonReleased();
    // Messages from the other button.
    void DisableAll();
    void SyncValue(float v);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    static void Bind(engine::TypeBuilder<ArrowControl>& t);

protected:
    void FixedUpdate() override;
};

}  // namespace game
