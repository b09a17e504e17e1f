#pragma once

#include "engine/core/Component.h"

namespace game {

// The buttons of the singleton probe's test screen.
class PersistentSingletonProbeButtons : public engine::Component {
    CROPLINE_COMPONENT(PersistentSingletonProbeButtons, engine::Component)
public:
    void GetInstance();                // touches PersistentSingletonProbe::Instance()
    void GoToMainMenuButtonPressed();  // to the main menu through the loading scene

    static void Bind(engine::TypeBuilder<PersistentSingletonProbeButtons>& t);
};

}  // namespace game
