/*
 * Gives audio tests a base fixture whose clips are computed in memory, so they need no sound
 * files.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "tests/game/menus/MenusFixture.h"

namespace audiotest {

// The menu fixture, with short clips made in code.
class AudioTest : public menustest::MenusTest {
protected:
    static engine::AssetRef<engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
        const int rate = 22050;
        // One channel at a constant 0.25; the default half second makes 0.5 * 22050 = 11025
        // samples.
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate), 0.25f);
        return engine::AssetRef<engine::AudioClip>(
            engine::AudioClip::FromSamples(name, rate, 1, std::move(samples)), name);
    }
};

}  // namespace audiotest
