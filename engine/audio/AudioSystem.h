#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Opens the audio device for the game (SDL_mixer; SDL_AUDIODRIVER picks the driver, "dummy"
// in tests) and closes it at the end. When no device opens, or the device is switched off
// (headless runs, for exact repeatability), the game runs silent after one warning and
// sounds advance with the frames' real time instead.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void AfterFrame() override;

    // Before the system is made: false keeps the device closed (headless runs).
    static void SetDeviceEnabled(bool enabled);
    static bool DeviceEnabled();
};

}  // namespace engine
