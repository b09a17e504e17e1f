/*
 * Polls named buttons and one axis each update and passes them on to on-screen widgets. Button
 * keys act once, on the press, while steering is a held state: Hold compares what is wanted with
 * what was last sent and calls the arrow only on a change.
 */
#include "game/gameplay/DesktopControls.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DesktopControls)

namespace {
bool Shown(const engine::Component* c) {
    return c && c->IsActiveAndEnabled();
}
}  // namespace

void DesktopControls::Bind(engine::TypeBuilder<DesktopControls>& t) {
    t.Field("GetInButton", &DesktopControls::GetInButton)
        .Field("GetOutButton", &DesktopControls::GetOutButton)
        .Field("PauseButton", &DesktopControls::PauseButton)
        .Field("ResumeButton", &DesktopControls::ResumeButton)
        .Field("LeftArrow", &DesktopControls::LeftArrow)
        .Field("RightArrow", &DesktopControls::RightArrow)
        .Field("SteerAxis", &DesktopControls::SteerAxis)
        .Field("SteerThreshold", &DesktopControls::SteerThreshold);
}

void DesktopControls::Update() {
    if (engine::Input::GetButtonDown("Interact")) {
        // Get-out is tried first, so one key press triggers at most one of the two buttons.
        if (Shown(GetOutButton.Get())) {
            GetOutButton->Press();
        } else if (Shown(GetInButton.Get())) {
            GetInButton->Press();
        }
    }
    if (engine::Input::GetButtonDown("Pause") || engine::Input::BackPressed()) {
        if (Shown(ResumeButton.Get())) {
            ResumeButton->Press();
        } else if (Shown(PauseButton.Get())) {
            PauseButton->Press();
        }
    }
    const float steer = SteerAxis.empty() ? 0.0f : engine::Input::GetAxis(SteerAxis);
    // SteerThreshold has to be above 0: at 0 a centred axis would satisfy both tests and hold both
    // arrows.
    Hold(LeftArrow.Get(), steer <= -SteerThreshold, leftHeld_);
    Hold(RightArrow.Get(), steer >= SteerThreshold, rightHeld_);
}

void DesktopControls::Hold(ArrowControl* arrow, bool want, bool& held) {
    if (!arrow) {
        held = false;
        return;
    }
    // An arrow hidden while held counts as no longer wanted, so it gets its release call here.
    want = want && arrow->IsActiveAndEnabled();
    if (want && !held) {
        arrow->ButtonPressed();
        held = true;
    } else if (!want && held) {
        arrow->ButtonReleased();
        held = false;
    }
}

void DesktopControls::OnDisable() {
    // Update no longer runs once this component is disabled, so a held arrow would otherwise stay
    // pressed.
    Hold(LeftArrow.Get(), false, leftHeld_);
    Hold(RightArrow.Get(), false, rightHeld_);
}

}  // namespace game
