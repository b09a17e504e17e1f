#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

// A decoded sound: float samples, interleaved when stereo, at the file's own rate. Loaded
// by resource name from content/sounds/NAME.wav or .ogg (a leading "Sounds/" is taken as
// that folder), or made from samples in code.
class AudioClip {
    CROPLINE_ASSET(AudioClip)
public:
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples);
    // Decodes WAV (any PCM or float format SDL reads) or Ogg Vorbis bytes; more than two
    // channels are mixed down to stereo. Null with the reason in `error`.
    static std::shared_ptr<AudioClip> Decode(std::string name, const std::string& bytes,
                                             std::string& error);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const {
        return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0;
    }
    float Length() const {
        return sampleRate_ > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate_) : 0;
    }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<float> samples_;
};

}  // namespace engine
