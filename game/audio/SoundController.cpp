/*
 * Prepares one audio source for clicks and replays it on each PlayClick. ButtonAudioClip decides
 * where the player comes from: when it is set, Start makes a player and replaces whatever
 * ButtonAudioSource referred to; otherwise the reference set in content is kept.
 */
#include "game/audio/SoundController.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SoundController)

void SoundController::Bind(engine::TypeBuilder<SoundController>& t) {
    t.Field("ButtonAudioSource", &SoundController::ButtonAudioSource)
        .Field("ButtonAudioClip", &SoundController::ButtonAudioClip)
        .Field("Mixer", &SoundController::Mixer)
        .Method("PlayClick", &SoundController::PlayClick);
}

void SoundController::Start() {
    if (ButtonAudioClip.IsSet()) {
        ButtonAudioSource = CreateAudioSource(ButtonAudioClip, Owner());
    }
}

engine::AudioSource* SoundController::CreateAudioSource(
    const engine::AssetRef<engine::AudioClip>& clip, engine::SceneObject& object) {
    // Each call adds another source to the object; an existing one is not reused.
    auto* source = object.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->outputAudioMixerGroup = Mixer;
    source->SetClip(clip);
    source->Stop();
    return source;
}

void SoundController::PlayClick() {
    // Clicks may arrive before Start has made the player, or with none set, and are then dropped.
    if (engine::AudioSource* source = ButtonAudioSource.Get()) {
        source->Play();
    }
}

}  // namespace game
