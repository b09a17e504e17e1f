#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Button.h"
#include "game/gameplay/ArrowControl.h"
#include "game/gameplay/TutorialCompleteHooks.h"

namespace game {

// Keys and gamepad for the gameplay screen's on-screen controls, so the game plays without
// a touch screen: "Interact" (E, gamepad West) presses the get-out button while it is
// shown, else the get-in button; "Pause" (P, gamepad Start) and the back key (Escape,
// Android back) press resume while the pause panel is up, else pause; the steering axis
// (A/D, arrows, left stick) holds the left or right steering button. Every key goes through
// the widget itself, so a hidden or disabled widget ignores its key as it ignores a touch.
// Walking needs nothing here: the joystick and the keys feed the same named axes.
// While driving, the throttle axis (W/S, arrows) and "Brake" (Space) count for the driving
// tutorial as the pedals do, so a keyboard player is led through it too. The key hints
// (small labels beside the on-screen buttons) show once a key has been pressed and hide
// again at the first touch, so touch players never see keys they do not have.
class DesktopControls : public engine::Component {
    CROPLINE_COMPONENT(DesktopControls, engine::Component)
public:
    engine::ComponentRef<engine::Button> GetInButton;
    engine::ComponentRef<engine::Button> GetOutButton;
    engine::ComponentRef<engine::Button> PauseButton;
    engine::ComponentRef<engine::Button> ResumeButton;
    engine::ComponentRef<ArrowControl> LeftArrow;
    engine::ComponentRef<ArrowControl> RightArrow;
    engine::ComponentRef<TutorialCompleteHooks> Tutorial;
    std::vector<engine::ObjectHandle> KeyHints;
    std::string SteerAxis = "Horizontal";
    std::string ThrottleAxis = "Vertical";
    // How far the steering axis must be pushed to hold a steering button.
    float SteerThreshold = 0.5f;

    static void Bind(engine::TypeBuilder<DesktopControls>& t);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Holds or releases one steering button to match `want`; a hidden button is let go.
    static void Hold(ArrowControl* arrow, bool want, bool& held);

    void TeachDriving();
    void ShowKeyHints(bool show);

    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool throttleHeld_ = false;
    bool keyHintsShown_ = false;
};

}  // namespace game
