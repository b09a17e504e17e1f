/*
 * Turns presses on a steering button into a gradual steering value. Pointer events and the bound
 * methods only set the flags Pressed and RecentReleased; FixedUpdate reads them, moves value and
 * writes it to the vehicle input. The two buttons cooperate by messages: a press silences the
 * other one, and a returning button passes its value across.
 */
#include "game/gameplay/ArrowControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/vehicles/StandardInput.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ArrowControl)

void ArrowControl::Bind(engine::TypeBuilder<ArrowControl>& t) {
    t.Field("InputController", &ArrowControl::InputController)
        .Field("value", &ArrowControl::value)
        .Field("DestinValue", &ArrowControl::DestinValue)
        .Field("Pressed", &ArrowControl::Pressed)
        .Field("RecentReleased", &ArrowControl::RecentReleased)
        .Field("TheOtherArrow", &ArrowControl::TheOtherArrow)
        .Method("ButtonPressed", &ArrowControl::ButtonPressed)
        .Method("ButtonReleased", &ArrowControl::ButtonReleased)
        .Method("DisableAll", &ArrowControl::DisableAll)
        .Method("SyncValue", &ArrowControl::SyncValue);
}

void ArrowControl::ButtonPressed() {
    Pressed = true;
    RecentReleased = false;
    if (engine::SceneObject* other = TheOtherArrow.Get()) {
        other->SendMessage("DisableAll");
    }
}

void ArrowControl::ButtonReleased() {
    Pressed = false;
    RecentReleased = true;
}

// Clears RecentReleased as well, unlike ButtonReleased, so this button does not start its return
// and write steering against the one just pressed.
void ArrowControl::DisableAll() {
    Pressed = false;
    RecentReleased = false;
}

void ArrowControl::SyncValue(float v) {
    value = v;
}

void ArrowControl::OnPointerDown(engine::PointerEventData& /*e*/) {
    ButtonPressed();
}

void ArrowControl::OnPointerUp(engine::PointerEventData& /*e*/) {
    ButtonReleased();
}

void ArrowControl::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (Pressed) {
        // The sign of the target picks the direction, and the clamp stops value at the target.
        // From 0 toward -1, a step of 0.02 s gives -0.02, and -1 is reached after a second. A
        // target of 0 leaves value unchanged.
        if (DestinValue < 0.0f) {
            value = std::max(value - PressRate * dt, DestinValue);
        } else if (DestinValue > 0.0f) {
            value = std::min(value + PressRate * dt, DestinValue);
        }
    } else if (RecentReleased) {
        // Hundredths, halves to even, as the release test compares them.
        const float r = std::nearbyint(value * 100.0f) / 100.0f;
        // The rounded value decides: 0.054 becomes 0.05 and snaps to 0, while 0.056 becomes 0.06
        // and takes another step.
        if (r > SnapBelow) {
            value -= ReturnRate * dt;
        } else if (r < -SnapBelow) {
            value += ReturnRate * dt;
        } else {
            value = 0.0f;
            RecentReleased = false;
        }
        // Sent after the snap, so the other button receives the final 0 too.
        if (engine::SceneObject* other = TheOtherArrow.Get()) {
            other->SendMessage("SyncValue", value);
        }
    } else {
        // An idle button writes nothing; otherwise it would overwrite the steering set by the
        // button in use.
        return;
    }
    if (engine::SceneObject* holder = InputController.Get()) {
        if (auto* input = holder->GetComponent<engine::StandardInput>()) {
            input->SetSteerInput(value);
        }
    }
}

}  // namespace game
