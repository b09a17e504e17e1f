#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };
CROPLINE_ENUM(AudioRolloffMode, "Logarithmic", "Linear")

// A sound player on an object: plays its clip from the start (Play), loops it, holds it
// (Pause), with volume, pitch, pan and mute that may change while it plays, through a
// mixer group by name ("Music", "Effects"). Flat (2D) by default; with a spatial blend it
// fades with distance from the listener and pans to its side. Playing on awake means
// playing whenever it becomes enabled. Disabling the component or hiding its object stops
// it; a player on an object that survives scene loads (the music) plays on through them.
class AudioSource : public Component {
    CROPLINE_COMPONENT(AudioSource, Component)
public:
    AssetRef<AudioClip> clip;
    std::string outputAudioMixerGroup;  // empty: straight to the master
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;  // 0: flat, 1: fully positional
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    static void Bind(TypeBuilder<AudioSource>& t);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    float GetTime() const;
    void SetTime(float seconds);
    // Plays a clip once over whatever plays (clicks); it ends on its own.
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1);
    void SetClip(AssetRef<AudioClip> c);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    AudioEngine::VoiceParams Params() const;
    void StopAll();

    AudioEngine::VoiceId voice_ = 0;
    bool paused_ = false;
    std::vector<std::pair<AudioEngine::VoiceId, float>> oneShots_;
};

}  // namespace engine
