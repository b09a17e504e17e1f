#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Advances every tween once a frame, after the components' updates, delayed calls and
// routines, so that late updates and the UI see this frame's values.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    void AfterUpdate() override;
};

}  // namespace engine
