#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Delivers the ad mediation SDK's events on the main thread: once per frame, after the
// frame update, delayed calls and routines, so that game code never receives an ad event
// from inside its own call. While a full-screen ad is on screen the back key (and Escape)
// is the ad's: it closes an ad that may be closed and otherwise waits, and no key press of
// that frame reaches the game behind the ad.
class AdMediationSystem : public EngineSystem {
public:
    void BeginFrame() override;
    void AfterUpdate() override;
};

}  // namespace engine
