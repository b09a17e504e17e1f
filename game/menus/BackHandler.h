#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The device back key (Escape on desktops, the back key on Android, the gamepad's back
// button) switches directly, not through the loading scene, to BackSceneName.
class BackHandler : public engine::Component {
    CROPLINE_COMPONENT(BackHandler, engine::Component)
public:
    std::string BackSceneName = "MainMenu";

    // True in the frame the back key went down. Scripted runs press it as the named button
    // "Cancel" (`button Cancel down`).
    static bool BackKeyPressed();
    // The direct switch of the back key, with its two debug lines.
    static void GoBackTo(const std::string& scene);

    static void Bind(engine::TypeBuilder<BackHandler>& t);

protected:
    void Update() override;
};

}  // namespace game
