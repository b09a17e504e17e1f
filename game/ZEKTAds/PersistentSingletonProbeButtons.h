#pragma once

#include "engine/core/Component.h"

namespace game {

// The buttons of the singleton probe's test screen.
class PersistentSingletonProbeTest : public engine::Component {
    CROPLINE_COMPONENT(PersistentSingletonProbeTest, engine::Component)
public:
    void GetInstance();                // touches PersistentSingletonProbe::Instance()
    void GoToMainMenuButtonPressed();  // to the main menu through the loading scene

    static void Bind(engine::TypeBuilder<PersistentSingletonProbeTest>& t);
};

}  // namespace game
