#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the player hears from (positional sound players measure their distance and side
// from it), and the overall volume of everything that plays: 0..1, kept across scenes
// (the game's sound on/off switch sets 0 or 1).
class AudioListener : public Component {
    CROPLINE_COMPONENT(AudioListener, Component)
public:
    ~AudioListener() override;
    static void SetVolume(float volume);
    static float Volume();
    static void SetPause(bool paused);
    static bool Pause();
    // The enabled listener, or null.
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
