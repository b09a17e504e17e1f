/*
 * Plays a click when a UI control on the same object is used. Start() adds a listener to the
 * button, dropdown, slider and toggle it finds, then creates the audio source. The listeners reach
 * that source through audio_, so a call before Start() has set it plays nothing.
 */
#include "game/audio/ButtonClickSound.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ButtonClickSound)

void ButtonClickSound::Bind(engine::TypeBuilder<ButtonClickSound>& t) {
    // ProduceSound is overloaded; the typed member pointer picks the version without arguments.
    void (ButtonClickSound::*produce)() = &ButtonClickSound::ProduceSound;
    t.Field("Clip", &ButtonClickSound::Clip)
        .Field("Mixer", &ButtonClickSound::Mixer)
        .Method("ProduceSound", produce);
}

void ButtonClickSound::Start() {
    // The listeners outlive nothing: they check that this component still exists.
    engine::ComponentRef<ButtonClickSound> self(this);
    auto play = [self] {
        if (ButtonClickSound* s = self.Get()) {
            s->ProduceSound();
        }
    };
    engine::SceneObject& owner = Owner();
    if (auto* button = owner.GetComponent<engine::Button>()) {
        button->onClick.AddListener(play);
    }
    if (auto* dropdown = owner.GetComponent<engine::Dropdown>()) {
        // The wrapper fits the event's signature and drops the value; it holds its own copy of
        // `play`, which would otherwise be gone once Start() returns.
        dropdown->onValueChanged.AddListener([play](std::int32_t) { play(); });
    }
    if (auto* slider = owner.GetComponent<engine::Slider>()) {
        // Every change the slider reports calls Play(), not one per drag.
        slider->onValueChanged.AddListener([play](float) { play(); });
    }
    if (auto* toggle = owner.GetComponent<engine::Toggle>()) {
        toggle->onValueChanged.AddListener([play](bool) { play(); });
    }
    engine::AudioSource* source = owner.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(Clip);
    source->spatialBlend = 0.0f;
    source->outputAudioMixerGroup = Mixer;
    audio_ = source;
}

void ButtonClickSound::ProduceSound() {
    // Does nothing if the source no longer exists.
    if (engine::AudioSource* source = audio_.Get()) {
        source->Play();
    }
}

// For callers that pass a value; it has no effect on the sound.
void ButtonClickSound::ProduceSound(int /*v*/) {
    ProduceSound();
}

void ButtonClickSound::ProduceSound(float /*v*/) {
    ProduceSound();
}

}  // namespace game
