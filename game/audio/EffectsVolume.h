#pragma once

#include "game/audio/MixerVolumeSetting.h"

namespace game {

// The effects volume slider: stored under "EffectsVolume", drives the mixer parameter
// "EffectsVolume".
class EffectsVolume : public MixerVolumeSetting {
    CROPLINE_COMPONENT(EffectsVolume, MixerVolumeSetting)
public:
    const FloatKey& Key() const override { return StoredKeys::EffectsVolume; }
    std::string_view Parameter() const override { return "EffectsVolume"; }

    static void Bind(engine::TypeBuilder<EffectsVolume>&) {}
};

}  // namespace game
