#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/SceneObject.h"

namespace game {

// Default interface sounds and the scene's shared sound object.
class ZEKTUtility {
public:
    static constexpr const char* SoundManagerName = "SoundManager";
    static constexpr const char* ButtonClickClipPath = "Sounds/Effects/Clicks/ClickSound";
    static constexpr const char* BackgroundMusicClipPath = "Sounds/Music/Background Music";
    static constexpr const char* AudioMixerPath = "Sounds/AudioMixer/Music";

    // The active object named "SoundManager", made (empty, at the top of the active scene)
    // when there is none.
    static engine::SceneObject* GetSoundManagerObject();
    // A new object named `name` under the sound manager object, with a new sound player.
    static engine::AudioSource* AddAudioSourceWithName(const std::string& name);

    // The packaged clips; empty references when missing.
    static engine::AssetRef<engine::AudioClip> GetButtonClickDefaultAudioClip();
    static engine::AssetRef<engine::AudioClip> GetBackgroundMusicDefaultAudioClip();

    // The first group of the packaged mixer that matches `name`, or "" when none matches.
    // Without the mixer it logs "No Audio Mixer Found" and gives "".
    static std::string GetDefaultAudioMixerGroupWithGroupName(const std::string& name);
    static std::string GetDefaultAudioMixerGroupEffects();
    static std::string GetDefaultAudioMixerGroupMusic();
};

}  // namespace game
