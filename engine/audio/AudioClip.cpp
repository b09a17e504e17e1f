/*
 * Turns WAV and Ogg Vorbis data into float samples in one or two channels. LoadClip, registered
 * with Resources as the loader for AudioClip, finds and reads the file and passes its bytes to
 * Decode, which picks a decoder by the first four bytes. Both decoders finish in FromSamples,
 * which also serves sounds made in code and keeps the rate and frame count consistent. A failed
 * load or decode gives null and a reason.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/Resources.h"

// clang-format off
#include "engine/core/ThirdPartyBegin.h"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#include "engine/core/ThirdPartyEnd.h"
// clang-format on

namespace engine {
namespace {

std::shared_ptr<void> LoadClip(const std::string& name, ContentError& error) {
    std::filesystem::path base = ContentPaths::Root() / "sounds";
    // Checked before any lookup, so a name refused here never reaches the disk.
    if (!ContentPaths::IsRelativeName(name)) {
        error = {(base / name).string(), "", "\"" + name + "\" is not a sound name"};
        return nullptr;
    }
    std::vector<std::string> stems{name};
    // "Sounds/Horn" is looked for as sounds/Sounds/Horn first, then as sounds/Horn.
    if (name.rfind("Sounds/", 0) == 0) {
        stems.push_back(name.substr(7));
    }
    std::error_code ec;
    // The first file that exists decides, .wav before .ogg. If it cannot be read or decoded, that
    // is the error reported, and the remaining candidates are not tried.
    for (const std::string& stem : stems) {
        for (const char* ext : {".wav", ".ogg"}) {
            std::filesystem::path file = base / (stem + ext);
            if (!std::filesystem::exists(file, ec)) {
                continue;
            }
            std::string bytes, why;
            if (!FileReader::Read(file, FileReader::Kind::Sound, bytes, why)) {
                error = {file.string(), "", why};
                return nullptr;
            }
            // The clip carries the name that was asked for, with any "Sounds/" prefix, not the
            // file's name.
            auto clip = AudioClip::Decode(name, bytes, why);
            if (!clip) {
                error = {file.string(), "", why};
            }
            return clip;
        }
    }
    error = {(base / name).string(), "", "no sound \"" + name + "\" (.wav or .ogg)"};
    return nullptr;
}

// The comma expression registers the loader during static initialisation; the bool exists to have
// something to initialise.
[[maybe_unused]] const bool kLoader =
    (Resources::RegisterLoader(AudioClip::StaticType(), &LoadClip), true);

std::shared_ptr<AudioClip> DecodeWav(std::string name, const std::string& bytes,
                                     std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` on success and failure alike, so no path here closes it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return nullptr;
    }
    int channels = std::min<int>(wav.channels, 2);
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only the sample format and channel count change and
    // nothing is resampled.
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), wav.freq) < 0) {
        SDL_FreeWAV(buffer);
        error = std::string("unsupported WAV format (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest stage, not just the
    // input: 1000 bytes of 16-bit mono grow to 2000 as floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy_n(buffer, length, work.data());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = std::string("cannot convert the WAV samples (") + SDL_GetError() + ")";
        return nullptr;
    }
    // len_cvt is the size after conversion; those 2000 bytes make 500 samples. When no conversion
    // is needed, the input is already float and keeps its length.
    std::size_t bytesOut = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytesOut / sizeof(float));
    std::copy_n(reinterpret_cast<const float*>(work.data()), samples.size(), samples.data());
    return AudioClip::FromSamples(std::move(name), wav.freq, channels, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeOgg(std::string name, const std::string& bytes,
                                     std::string& error) {
    int channels = 0, rate = 0;
    short* data = nullptr;
    // The result counts frames, not samples: `data` holds frames * channels interleaved shorts.
    int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &channels, &rate, &data);
    if (frames < 0 || !data || channels <= 0) {
        error = "not a readable Ogg Vorbis file";
        return nullptr;
    }
    int outChannels = std::min(channels, 2);
    std::vector<float> samples(static_cast<std::size_t>(frames) *
                               static_cast<std::size_t>(outChannels));
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < outChannels; ++c) {
            float sum = 0;
            int count = 0;
            // Channels past the second fold into the nearer side.
            for (int k = c; k < channels; k += outChannels) {
                // With 6 channels the left output takes 0, 2 and 4 and the right 1, 3 and 5.
                // Dividing by 32768 maps a short to -1 up to just under 1.
                sum += static_cast<float>(data[f * channels + k]) / 32768.0f;
                ++count;
            }
            // The mean and not the sum, so folding cannot push a sample out of that range.
            samples[static_cast<std::size_t>(f * outChannels + c)] =
                sum / static_cast<float>(std::max(1, count));
        }
    }
    // stb_vorbis allocates the samples with malloc, so they go back through free, after the last
    // read.
    free(data);
    return AudioClip::FromSamples(std::move(name), rate, outChannels, std::move(samples));
}

}  // namespace

CROPLINE_REGISTER_ASSET(AudioClip)

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples) {
    // Samples must already be interleaved for one or two channels: a larger count is clamped to 2
    // without any mixing. The rate is at least 1, and an unfinished last frame is cut, so 5 stereo
    // samples become 4, or 2 frames.
    auto c = std::make_shared<AudioClip>();
    c->name_ = std::move(name);
    c->sampleRate_ = std::max(1, sampleRate);
    c->channels_ = std::clamp(channels, 1, 2);
    c->samples_ = std::move(samples);
    c->samples_.resize(c->samples_.size() -
                       c->samples_.size() % static_cast<std::size_t>(c->channels_));
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, const std::string& bytes,
                                             std::string& error) {
    if (bytes.size() < 12) {
        error = "the file is too short to be a sound";
        return nullptr;
    }
    // The extension plays no part, so Ogg data in a file named .wav still decodes.
    if (bytes.compare(0, 4, "OggS") == 0) {
        return DecodeOgg(std::move(name), bytes, error);
    }
    if (bytes.compare(0, 4, "RIFF") == 0) {
        return DecodeWav(std::move(name), bytes, error);
    }
    error = "neither a WAV nor an Ogg Vorbis file";
    return nullptr;
}

}  // namespace engine
