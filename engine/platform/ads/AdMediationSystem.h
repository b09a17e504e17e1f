#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Delivers the ad mediation SDK's events on the main thread: once per frame, after the
// frame update, delayed calls and routines, so that game code never receives an ad event
// from inside its own call.
class AdMediationSystem : public EngineSystem {
public:
    void AfterUpdate() override;
};

}  // namespace engine
