/*
 * Polls named buttons and axes once per frame and turns them into presses on the on-screen
 * widgets. Buttons act on the frame of the key press, while steering and throttle are compared
 * with held flags so that the arrows and the tutorial hear of changes. Those flags carry state
 * from one frame to the next, so they have to be brought back in step when a widget hides or this
 * component is disabled.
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
        .Field("Tutorial", &DesktopControls::Tutorial)
        .Field("KeyHints", &DesktopControls::KeyHints)
        .Field("SteerAxis", &DesktopControls::SteerAxis)
        .Field("ThrottleAxis", &DesktopControls::ThrottleAxis)
        .Field("SteerThreshold", &DesktopControls::SteerThreshold);
}

void DesktopControls::Update() {
    if (engine::Input::GetButtonDown("Interact")) {
        // Get-out is tested first and the two are exclusive, so one key press can't both leave and
        // enter a vehicle.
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
    // An empty axis name reads as 0, which releases both arrows. This relies on a positive
    // threshold: at 0.5, a steer of -0.7 holds left and 0.3 holds neither, but at 0 a centred axis
    // would hold both.
    const float steer = SteerAxis.empty() ? 0.0f : engine::Input::GetAxis(SteerAxis);
    Hold(LeftArrow.Get(), steer <= -SteerThreshold, leftHeld_);
    Hold(RightArrow.Get(), steer >= SteerThreshold, rightHeld_);
    TeachDriving();
    // Touch is tested first, so it wins in a frame that also has a key down.
    if (engine::Input::TouchCount() > 0) {
        ShowKeyHints(false);
    } else if (engine::Input::AnyKey()) {
        ShowKeyHints(true);
    }
}

void DesktopControls::TeachDriving() {
    TutorialCompleteHooks* tutorial = Tutorial.Get();
    // The steering buttons show exactly while a vehicle is driven.
    const bool driving = Shown(LeftArrow.Get()) || Shown(RightArrow.Get());
    if (tutorial == nullptr || !driving || ThrottleAxis.empty()) {
        // Forgetting the held throttle here sends no let-go event, and a key still down when
        // driving starts again counts as a new press.
        throttleHeld_ = false;
        return;
    }
    // The same order of events as the pedals give: press, let go, brake. The tutorial
    // ignores an event for a step other than its current one.
    const float throttle = engine::Input::GetAxis(ThrottleAxis);
    // With a threshold of 0.5, throttle readings of 0.2, 0.6, 0.8, 0.4 send one press at 0.6 and
    // one let-go at 0.4.
    if (throttle >= SteerThreshold && !throttleHeld_) {
        throttleHeld_ = true;
        tutorial->DriveCarPressed();
    } else if (throttle < SteerThreshold && throttleHeld_) {
        throttleHeld_ = false;
        tutorial->RacePressed();
    }
    if (throttle <= -SteerThreshold || engine::Input::GetButton("Brake")) {
        tutorial->BrakePressed();
    }
}

void DesktopControls::ShowKeyHints(bool show) {
    if (show == keyHintsShown_) {
        return;
    }
    // The flag starts false, so the hints have to start hidden in the scene: a first call with
    // false returns above without touching them.
    keyHintsShown_ = show;
    for (const engine::ObjectHandle& h : KeyHints) {
        if (engine::SceneObject* hint = h.Get()) {
            hint->SetActive(show);
        }
    }
}

void DesktopControls::Hold(ArrowControl* arrow, bool want, bool& held) {
    if (!arrow) {
        held = false;
        return;
    }
    // Hiding the arrow turns the wish into a release, so an arrow that vanishes under a held key
    // still gets its ButtonReleased.
    want = want && arrow->IsActiveAndEnabled();
    if (want && !held) {
        arrow->ButtonPressed();
        held = true;
    } else if (!want && held) {
        arrow->ButtonReleased();
        held = false;
    }
}

// Update no longer runs once disabled, so an arrow left pressed here would go on steering.
void DesktopControls::OnDisable() {
    Hold(LeftArrow.Get(), false, leftHeld_);
    Hold(RightArrow.Get(), false, rightHeld_);
}

}  // namespace game
