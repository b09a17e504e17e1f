#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleEffect.h"

namespace game {

// The settings of one interface sound player, as widget styles and animation events carry
// them; `enabled` says whether the sound is used at all. `Mixer` names a mixer group
// ("Music", "Effects"); it and the clip may be empty. The sound players here have no
// priority, effect bypasses or reverb zones: those values are carried, not played.
struct ZEKTUISoundEffectAudioSource : ZEKTUIStyleEffect {
    ZEKT_DERIVED_RECORD(ZEKTUISoundEffectAudioSource, ZEKTUIStyleEffect)
public:
    engine::AssetRef<engine::AudioClip> Clip;
    std::string Mixer;
    bool Mute = false;
    bool BypassEffects = false;
    bool BypassLinstenerEffects = false;
    bool BypassReverbZones = false;
    bool PlayOnCreate = true;
    bool Loop = false;
    std::int32_t Priority = 128;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float StereoPan = 0.0f;
    float SpatialBlend = 0.0f;
    float ReverbZoneMix = 1.0f;

    // A record embedded in another starts with PlayOnCreate off.
    static ZEKTUISoundEffectAudioSource Embedded() {
        ZEKTUISoundEffectAudioSource s;
        s.PlayOnCreate = false;
        return s;
    }

    static void Bind(engine::TypeBuilder<ZEKTUISoundEffectAudioSource>& t) {
        using S = ZEKTUISoundEffectAudioSource;
        t.Field("Clip", &S::Clip)
            .Field("Mixer", &S::Mixer)
            .Field("Mute", &S::Mute)
            .Field("BypassEffects", &S::BypassEffects)
            .Field("BypassLinstenerEffects", &S::BypassLinstenerEffects)
            .Field("BypassReverbZones", &S::BypassReverbZones)
            .Field("PlayOnCreate", &S::PlayOnCreate)
            .Field("Loop", &S::Loop)
            .Field("Priority", &S::Priority)
            .Field("Volume", &S::Volume)
            .Field("Pitch", &S::Pitch)
            .Field("StereoPan", &S::StereoPan)
            .Field("SpatialBlend", &S::SpatialBlend)
            .Field("ReverbZoneMix", &S::ReverbZoneMix);
    }
};

}  // namespace game
