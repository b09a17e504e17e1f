/*
 * Ties the audio device's lifetime to the system's and keeps sounds moving without one. The
 * constructor alone acts on the device flag, so a later SetDeviceEnabled neither opens nor closes
 * anything.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
bool deviceEnabled = true;
}

void AudioSystem::SetDeviceEnabled(bool enabled) {
    deviceEnabled = enabled;
}
bool AudioSystem::DeviceEnabled() {
    return deviceEnabled;
}

AudioSystem::AudioSystem() {
    if (!deviceEnabled) {
        return;
    }
    std::string error;
    if (!AudioEngine::OpenDevice(error)) {
        Log::Warning("No audio device (" + error + "); the game runs without sound");
    }
}

AudioSystem::~AudioSystem() {
    AudioEngine::StopAll();
    AudioEngine::CloseDevice();
}

void AudioSystem::AfterFrame() {
    // An open device already advances the voices as it pulls from the mixer; advancing here too
    // would run them ahead.
    if (!AudioEngine::DeviceOpen()) {
        AudioEngine::Advance(Time::UnscaledDeltaTime());
    }
}

CROPLINE_REGISTER_SYSTEM(AudioSystem, "audio", engine::frame_order::kAudioSystem, false)

}  // namespace engine
