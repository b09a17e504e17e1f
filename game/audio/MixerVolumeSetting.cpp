/*
 * Links a volume slider, a stored value and a mixer parameter; the key and the parameter name come
 * from Key() and Parameter(). Start and ResetToDefault both end in SetValue, which stores the
 * slider's value and then applies the stored one.
 */
#include "game/audio/MixerVolumeSetting.h"

#include <string>

#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MixerVolumeSetting)

void MixerVolumeSetting::Bind(engine::TypeBuilder<MixerVolumeSetting>& t) {
    t.Field("Slide", &MixerVolumeSetting::Slide)
        .Field("Mixer", &MixerVolumeSetting::Mixer)
        .Method("SetValue", &MixerVolumeSetting::SetValue)
        .Method("ResetToDefault", &MixerVolumeSetting::ResetToDefault)
        // The stored volumes reach the mixer before a menu hides the settings panel that
        // holds the sliders.
        .ExecutionOrder(engine::frame_order::kSceneHubs);
}

void MixerVolumeSetting::Start() {
    const float stored = StoredKeys::Get(Key());
    if (engine::Slider* slider = Slide.Get()) {
        // Must come before SetValue, which saves the slider's position and would otherwise
        // overwrite the stored volume with it.
        slider->SetValue(stored);
    }
    SetValue();
}

void MixerVolumeSetting::SetValue() {
    if (engine::Slider* slider = Slide.Get()) {
        StoredKeys::Set(Key(), slider->value());
    }
    // Read back from the store so that a component without a slider still applies the saved
    // volume.
    const float value = StoredKeys::Get(Key());
    const std::string parameter(Parameter());
    const engine::AudioMixer* mixer = Mixer.Get();
    const bool applied = mixer ? mixer->SetFloat(parameter, value)
                               : engine::AudioMixer::Default().SetFloat(parameter, value);
    if (!applied) {
        engine::Log::Warning("No mixer group exposes the parameter " + parameter);
    }
}

void MixerVolumeSetting::ResetToDefault() {
    if (engine::Slider* slider = Slide.Get()) {
        slider->SetValue(0.0f);
    }
    SetValue();
}

}  // namespace game
