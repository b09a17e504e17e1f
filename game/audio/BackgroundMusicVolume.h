#pragma once

#include "game/audio/MixerVolumeSetting.h"

namespace game {

// The music volume slider: stored under "BackgroundMusicVolume", drives the mixer parameter
// "MusicVolume".
class BackgroundMusicVolume : public MixerVolumeSetting {
    CROPLINE_COMPONENT(BackgroundMusicVolume, MixerVolumeSetting)
public:
    const FloatKey& Key() const override { return StoredKeys::BackgroundMusicVolume; }
    std::string_view Parameter() const override { return "MusicVolume"; }

    static void Bind(engine::TypeBuilder<BackgroundMusicVolume>&) {}
};

}  // namespace game
