#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its object off the player's screens: hidden on creation unless the run is in
// developer mode (`--developer`). Put it on buttons that lead to developer or template
// screens; the screens themselves stay reachable by name for scripted runs and tests.
class DeveloperOnly : public engine::Component {
    CROPLINE_COMPONENT(DeveloperOnly, engine::Component)
public:
    static void Bind(engine::TypeBuilder<DeveloperOnly>& t);

protected:
    void Awake() override;
};

}  // namespace game
