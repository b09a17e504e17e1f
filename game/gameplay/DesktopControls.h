#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Button.h"
#include "game/gameplay/ArrowControl.h"

namespace game {

// Keys and gamepad for the gameplay screen's on-screen controls, so the game plays without
// a touch screen: "Interact" (E, gamepad West) presses the get-out button while it is
// shown, else the get-in button; "Pause" (P, gamepad Start) and the back key (Escape,
// Android back) press resume while the pause panel is up, else pause; the steering axis
// (A/D, arrows, left stick) holds the left or right steering button. Every key goes through
// the widget itself, so a hidden or disabled widget ignores its key as it ignores a touch.
// Walking needs nothing here: the joystick and the keys feed the same named axes.
class DesktopControls : public engine::Component {
    CROPLINE_COMPONENT(DesktopControls, engine::Component)
public:
    engine::ComponentRef<engine::Button> GetInButton;
    engine::ComponentRef<engine::Button> GetOutButton;
    engine::ComponentRef<engine::Button> PauseButton;
    engine::ComponentRef<engine::Button> ResumeButton;
    engine::ComponentRef<ArrowControl> LeftArrow;
    engine::ComponentRef<ArrowControl> RightArrow;
    std::string SteerAxis = "Horizontal";
    // How far the steering axis must be pushed to hold a steering button.
    float SteerThreshold = 0.5f;

    static void Bind(engine::TypeBuilder<DesktopControls>& t);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Holds or releases one steering button to match `want`; a hidden button is let go.
    static void Hold(ArrowControl* arrow, bool want, bool& held);

    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

}  // namespace game
