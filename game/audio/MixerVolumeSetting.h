#pragma once

#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Slider.h"
#include "game/base/StoredKeys.h"

namespace game {

// A volume slider that persists its value and drives one exposed mixer parameter. The
// stored value is written into the parameter unchanged (decibels), so the slider's range is
// the parameter's range. Without a mixer set, the built-in mixer groups are driven. Its start
// runs before the menus' own, so the stored volume reaches the mixer even when a menu hides
// the settings panel at once. BackgroundMusicVolume and EffectsVolume are this component
// with their key and parameter.
class MixerVolumeSetting : public engine::Component {
    CROPLINE_COMPONENT(MixerVolumeSetting, engine::Component)
public:
    engine::ComponentRef<engine::Slider> Slide;
    engine::AssetRef<engine::AudioMixer> Mixer;

    // Stores the slider's value (when there is a slider), then sets the mixer parameter to
    // the stored value. Wired to the slider's value change.
    void SetValue();
    // Slider to 0, then SetValue.
    void ResetToDefault();

    // The stored key and the exposed parameter this setting owns.
    virtual const FloatKey& Key() const = 0;
    virtual std::string_view Parameter() const = 0;

    static void Bind(engine::TypeBuilder<MixerVolumeSetting>& t);

protected:
    void Start() override;
};

}  // namespace game
