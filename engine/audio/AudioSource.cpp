/*
 * Plays one main voice and any number of overlapping one-shots for a scene object. The component's
 * fields are the source of truth: Params turns them, with the listener's position, into mixer
 * settings, and LateUpdate sends those again each frame so that changes and movement are heard. A
 * voice id of 0 means there is no main voice. Finished voices are noticed only in LateUpdate, so
 * an id may briefly outlive its sound. Disabling or destroying the component stops all its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// A pointer that keeps the clip alive while it plays: it owns a copy of the reference,
// and the reference holds the clip.
std::shared_ptr<const AudioClip> Hold(const AssetRef<AudioClip>& ref) {
    auto keep = std::make_shared<AssetRef<AudioClip>>(ref);
    const AudioClip* c = keep->Get();
    // This shares ownership with `keep` but points at the clip, so the mixer's pointer holds the
    // copied reference for as long as it exists.
    return c ? std::shared_ptr<const AudioClip>(keep, c) : nullptr;
}
}  // namespace

CROPLINE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Bind(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// Builds a fresh set of mixer settings on each call and leaves the fields alone, so attenuation
// never builds up from frame to frame. With no blend or no listener, volume and pan pass through
// unpositioned.
AudioEngine::VoiceParams AudioSource::Params() const {
    AudioEngine::VoiceParams p;
    p.volume = std::clamp(volume, 0.0f, 1.0f);
    p.pitch = pitch;
    p.pan = panStereo;
    p.loop = loop;
    p.mute = mute;
    p.paused = paused_;
    p.group = outputAudioMixerGroup;
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    AudioListener* listener = AudioListener::Current();
    if (blend > 0 && listener) {
        const Transform& lt = listener->GetTransform();
        Vector3 offset = GetTransform().Position() - lt.Position();
        float d = offset.Length();
        // The floors keep `lo` above zero and `hi` above `lo`, so neither rolloff below can divide
        // by zero.
        float lo = std::max(0.01f, minDistance), hi = std::max(lo + 0.01f, maxDistance);
        // With a range of 1 to 5 and a distance of 4, Linear gives 1 - 3/4 = 0.25, and the other
        // mode gives 1/4 = 0.25. The second mode drops straight to 0 on reaching `hi`.
        float att = rolloffMode == AudioRolloffMode::Linear
                        ? std::clamp(1.0f - (d - lo) / (hi - lo), 0.0f, 1.0f)
                        : (d <= lo ? 1.0f : (d >= hi ? 0.0f : lo / d));
        // The blend moves the gain from 1 towards `att`: with att 0.25 and blend 0.5 the factor is
        // 0.625.
        p.volume *= 1.0f + (att - 1.0f) * blend;
        // At almost no distance the offset has no usable direction, so the pan is left as it was.
        if (d > 1e-4f) {
            float side = Vector3::Dot(offset / d, lt.Right());
            p.pan = std::clamp(p.pan + side * blend, -1.0f, 1.0f);
        }
    }
    return p;
}

void AudioSource::Play() {
    // Playing again restarts the main voice instead of layering a second one; one-shots carry on.
    if (voice_) {
        AudioEngine::Stop(voice_);
        voice_ = 0;
    }
    paused_ = false;
    if (!IsActiveAndEnabled()) {
        return;  // a hidden player stays silent
    }
    voice_ = AudioEngine::Play(Hold(clip), Params());
}

void AudioSource::Stop() {
    paused_ = false;
    StopAll();
}

void AudioSource::StopAll() {
    if (voice_) {
        AudioEngine::Stop(voice_);
        voice_ = 0;
    }
    for (auto& [v, scale] : oneShots_) {
        AudioEngine::Stop(v);
    }
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Only a sounding voice can be paused, so `paused_` is not set by pausing a silent player.
    if (voice_ && AudioEngine::IsPlaying(voice_)) {
        paused_ = true;
        AudioEngine::Update(voice_, Params());
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        paused_ = false;
        AudioEngine::Update(voice_, Params());
    }
}

bool AudioSource::IsPlaying() const {
    return voice_ && !paused_ && AudioEngine::IsPlaying(voice_);
}

float AudioSource::GetTime() const {
    return voice_ ? static_cast<float>(AudioEngine::Time(voice_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (voice_) {
        AudioEngine::SetTime(voice_, seconds);
    }
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A one-shot takes this player's current settings but ignores its loop flag and its pause, so
    // it sounds even while the main voice is held.
    AudioEngine::VoiceParams p = Params();
    p.loop = false;
    p.paused = false;
    p.volume *= std::max(0.0f, volumeScale);
    AudioEngine::VoiceId v = AudioEngine::Play(Hold(oneShot), p);
    if (v) {
        // The scale is kept beside the id because LateUpdate rebuilds the volume from the fields
        // and has to apply it again.
        oneShots_.emplace_back(v, std::max(0.0f, volumeScale));
    }
}

void AudioSource::SetClip(AssetRef<AudioClip> c) {
    // A new clip starts silent, as a player's clip change does.
    if (voice_) {
        AudioEngine::Stop(voice_);
        voice_ = 0;
    }
    paused_ = false;
    clip = std::move(c);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    StopAll();
}

void AudioSource::OnDestroy() {
    StopAll();
}

void AudioSource::LateUpdate() {
    if (voice_) {
        if (!AudioEngine::IsPlaying(voice_)) {
            voice_ = 0;
        } else {
            AudioEngine::Update(voice_, Params());
        }
    }
    // Finished one-shots are dropped first, so the loop below updates only those that were still
    // playing.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const auto& o) { return !AudioEngine::IsPlaying(o.first); }),
                    oneShots_.end());
    for (const auto& [v, scale] : oneShots_) {
        AudioEngine::VoiceParams p = Params();
        p.loop = false;
        p.paused = false;
        p.volume *= scale;
        AudioEngine::Update(v, p);
    }
}

}  // namespace engine
