#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace engine {
class SceneObject;
}

namespace game {

// The shared click sound player of a menu or of the gameplay screen: every button press of
// those screens plays `ButtonAudioSource`. On start, when `ButtonAudioClip` is set, it makes
// that player on its own object.
class SoundController : public engine::Component {
    CROPLINE_COMPONENT(SoundController, engine::Component)
public:
    engine::ComponentRef<engine::AudioSource> ButtonAudioSource;
    engine::AssetRef<engine::AudioClip> ButtonAudioClip;
    // Mixer group of the player it makes, so that the effects volume governs the clicks.
    std::string Mixer = "Effects";

    // A new sound player on `object` with `clip`: not playing on create, not looping,
    // linear distance roll-off, stopped.
    engine::AudioSource* CreateAudioSource(const engine::AssetRef<engine::AudioClip>& clip,
                                           engine::SceneObject& object);
    // Plays the click from its start; nothing without a player.
    void PlayClick();

    static void Bind(engine::TypeBuilder<SoundController>& t);

protected:
    void Start() override;
};

}  // namespace game
