#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

// One group of a mixer: sound players sent to it (by name) are scaled by its volume and
// its parents'. `volumeParameter` is the exposed name that sets the volume.
struct AudioMixerGroupDesc {
    CROPLINE_RECORD(AudioMixerGroupDesc)
    std::string name;
    std::string parent;           // empty: under "Master"
    std::string volumeParameter;  // empty: not exposed
    float volume = 0;             // decibels at load
    static void Bind(TypeBuilder<AudioMixerGroupDesc>& t) {
        t.Field("name", &AudioMixerGroupDesc::name)
            .Field("parent", &AudioMixerGroupDesc::parent)
            .Field("volumeParameter", &AudioMixerGroupDesc::volumeParameter)
            .Field("volume", &AudioMixerGroupDesc::volume);
    }
};

// An audio mixer: a data asset (content/assets/NAME.json, type "AudioMixer") listing
// groups; loading it makes its groups live. Parameter values are shared by everything
// that plays, so every reference to the mixer sees the same values. The built-in groups
// "Master", "Music" (exposed as "MusicVolume") and "Effects" ("EffectsVolume") always
// exist. Volumes are in decibels: 0 is unchanged, -80 and below is silence, at most +20.
class AudioMixer {
    CROPLINE_ASSET(AudioMixer)
public:
    std::vector<AudioMixerGroupDesc> groups;

    static void Bind(TypeBuilder<AudioMixer>& t) { t.Field("groups", &AudioMixer::groups); }

    // False when no group exposes the parameter (nothing changes).
    bool SetFloat(const std::string& parameter, float value) const;
    bool GetFloat(const std::string& parameter, float& value) const;
    // The names of this mixer's groups that match `path` ("Effects", or "Master/Effects").
    std::vector<std::string> FindMatchingGroups(const std::string& path) const;
    // Makes this mixer's groups live (done once on load).
    void Register() const;

    // The built-in groups as a mixer.
    static const AudioMixer& Default();
};

}  // namespace engine
