/*
 * Keeps the enabled listeners in the order they were enabled, while volume and pause go straight
 * to the mixer, so those two settings belong to no single listener.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {
namespace {
std::vector<AudioListener*>& Live() {
    static std::vector<AudioListener*> live;
    return live;
}
}  // namespace

CROPLINE_REGISTER_COMPONENT(AudioListener)

void AudioListener::SetVolume(float volume) {
    AudioEngine::SetMasterVolume(volume);
}
float AudioListener::Volume() {
    return AudioEngine::MasterVolume();
}
void AudioListener::SetPause(bool paused) {
    AudioEngine::SetPaused(paused);
}
bool AudioListener::Pause() {
    return AudioEngine::Paused();
}

AudioListener* AudioListener::Current() {
    // The listener enabled longest wins; once it is disabled, the next in line takes over.
    return Live().empty() ? nullptr : Live().front();
}

AudioListener::~AudioListener() {
    // Erasing a pointer that is no longer listed does nothing, so this may follow an earlier
    // OnDisable.
    OnDisable();
}

void AudioListener::OnEnable() {
    Live().push_back(this);
}
void AudioListener::OnDisable() {
    Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end());
}

}  // namespace engine
