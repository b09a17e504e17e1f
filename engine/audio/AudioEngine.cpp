/*
 * Mixes playing clips into stereo floats and keeps their volume groups, all in one shared State.
 * Callers start, change and stop voices by id, while MixLocked moves them forward and drops those
 * that have ended. It is driven by the device callback when a device is open, by Advance when none
 * is, or directly by Mix. The callback runs on the audio thread, so voices and groups are touched
 * only under the State's mutex, and helpers ending in Locked expect the caller to hold it.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kNoDeviceRate = 48000;

// A volume level in a tree: an empty parent ends the chain, and db is the group's own level before
// its parents' are applied. SetParameter finds groups by the parameter string.
struct Group {
    std::string parent;
    std::string parameter;
    float db = 0;
};

struct Voice {
    AudioEngine::VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    AudioEngine::VoiceParams params;
    // A double keeps the fraction on long clips: a float has none left past 8388608 frames, about
    // 175 seconds at 48000.
    double position = 0;  // frames into the clip
    // Set and swept within the same MixLocked call.
    bool finished = false;
};

struct State;
void DefaultGroups(State& s);

struct State {
    State() { DefaultGroups(*this); }
    std::mutex mutex;
    std::vector<Voice> voices;
    std::map<std::string, Group> groups;
    float master = 1;
    bool paused = false;
    // Zero is what Play returns for no voice, so ids start at 1.
    AudioEngine::VoiceId nextId = 1;
    bool device = false;
    int deviceRate = kNoDeviceRate;
    // The part of a frame Advance has not mixed yet, carried to its next call.
    double advanceDebt = 0;
    // Kept between callbacks so its memory can be reused.
    std::vector<float> scratch;
};

State& S() {
    // Built on first use, which the language makes safe when several threads get here at once.
    static State s;
    return s;
}

void DefaultGroups(State& s) {
    s.groups.clear();
    s.groups["Master"] = {"", "MasterVolume", 0};
    s.groups["Music"] = {"Master", "MusicVolume", 0};
    s.groups["Effects"] = {"Master", "EffectsVolume", 0};
}

// Multiplies the gains from the group up to its root: Music at -20 dB under Master at -20 dB gives
// 0.1 * 0.1 = 0.01. The depth limit ends the walk if parents form a loop, and a group that is not
// defined ends it with the gain so far.
float GainLocked(const State& s, const std::string& group) {
    float gain = 1;
    std::string g = group.empty() ? "Master" : group;
    for (int depth = 0; depth < 16 && !g.empty(); ++depth) {
        auto it = s.groups.find(g);
        if (it == s.groups.end()) {
            break;
        }
        gain *= AudioEngine::DecibelsToGain(it->second.db);
        g = it->second.parent;
    }
    return gain;
}

// The pointer is good only while the lock is held, since adding or removing a voice can move the
// others.
Voice* Find(State& s, AudioEngine::VoiceId id) {
    for (Voice& v : s.voices) {
        if (v.id == id) {
            return &v;
        }
    }
    return nullptr;
}

// Adds to `out`, which must hold frames * 2 floats and be cleared by the caller. A global pause
// leaves both the buffer and the voice positions as they are.
void MixLocked(State& s, float* out, int frames, int rate) {
    if (s.paused) {
        return;
    }
    // Each group's chain is walked once per call, however many voices share it.
    std::map<std::string, float> gains;
    for (Voice& v : s.voices) {
        if (v.finished || v.params.paused || !v.clip || v.clip->Frames() == 0) {
            continue;
        }
        auto g = gains.find(v.params.group);
        if (g == gains.end()) {
            g = gains.emplace(v.params.group, GainLocked(s, v.params.group)).first;
        }
        // A muted voice runs through the loop at zero gain, so its position moves on and unmuting
        // picks up where it would have been; a paused one is skipped and stays put.
        float gain = v.params.mute ? 0.0f : std::max(0.0f, v.params.volume) * g->second * s.master;
        float pan = std::clamp(v.params.pan, -1.0f, 1.0f);
        // Equal-power-ish pan that leaves the centre at full volume on both sides.
        float left = gain * std::min(1.0f, 1.0f - pan), right = gain * std::min(1.0f, 1.0f + pan);
        const std::vector<float>& smp = v.clip->Samples();
        const int ch = v.clip->Channels();
        const double length = static_cast<double>(v.clip->Frames());
        // Clip frames per output frame: a 44100 clip at pitch 1 on a 48000 output steps by
        // 0.91875. The lower pitch limit keeps the step positive, so a voice cannot stall or run
        // backwards.
        const double step = std::clamp(static_cast<double>(v.params.pitch), 0.01, 4.0) *
                            static_cast<double>(v.clip->SampleRate()) / static_cast<double>(rate);
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (v.params.loop) {
                    // Keeps the overshoot instead of jumping to zero, so loops hold their timing:
                    // 1000.5 in a clip of 1000 frames goes on at 0.5.
                    v.position = std::fmod(v.position, length);
                } else {
                    v.finished = true;
                    break;
                }
            }
            auto i0 = static_cast<std::size_t>(v.position);
            // The last frame blends into the first when looping, which avoids a click at the seam;
            // otherwise it blends with itself, so nothing past the end is read.
            std::size_t i1 = i0 + 1 < v.clip->Frames() ? i0 + 1 : (v.params.loop ? 0 : i0);
            auto t = static_cast<float>(v.position - static_cast<double>(i0));
            float l, r;
            if (ch == 1) {
                l = r = smp[i0] + (smp[i1] - smp[i0]) * t;
            } else {
                l = smp[i0 * 2] + (smp[i1 * 2] - smp[i0 * 2]) * t;
                r = smp[i0 * 2 + 1] + (smp[i1 * 2 + 1] - smp[i0 * 2 + 1]) * t;
            }
            out[f * 2] += l * left;
            out[f * 2 + 1] += r * right;
            v.position += step;
        }
    }
    s.voices.erase(
        std::remove_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.finished; }),
        s.voices.end());
}

void DeviceCallback(void*, Uint8* stream, int len) {
    State& s = S();
    // A frame is two 16-bit samples, four bytes, so 4096 bytes make 1024 frames.
    const int frames = len / static_cast<int>(2 * sizeof(Sint16));
    std::lock_guard<std::mutex> lock(s.mutex);
    // Clearing comes first because MixLocked only adds; while paused, these zeros go out as
    // silence.
    s.scratch.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    MixLocked(s, s.scratch.data(), frames, s.deviceRate);
    auto* out = reinterpret_cast<Sint16*>(stream);
    for (std::size_t i = 0; i < s.scratch.size(); ++i) {
        // Voices are summed without a limit, so loud mixes are cut here, before the 16-bit cast
        // could overflow. Mix returns its sums uncut.
        float v = std::clamp(s.scratch[i], -1.0f, 1.0f);
        out[i] = static_cast<Sint16>(std::lround(v * 32767.0f));
    }
}

}  // namespace

// Twenty decibels are a factor of ten: 0 gives 1, -20 gives 0.1. At -80 and below the result is
// exact silence, and boosts stop at 20, a gain of 10.
float AudioEngine::DecibelsToGain(float db) {
    if (db <= -80.0f) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

AudioEngine::VoiceId AudioEngine::Play(std::shared_ptr<const AudioClip> clip,
                                       const VoiceParams& params, double startSeconds) {
    if (!clip) {
        return 0;
    }
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    Voice v;
    v.id = s.nextId++;
    // After the counter wraps, zero is skipped because it means no voice.
    if (s.nextId == 0) {
        s.nextId = 1;
    }
    // Seconds become clip frames: 1.5 at 44100 is frame 66150. This has to come before the clip is
    // moved from.
    v.position =
        std::clamp(startSeconds, 0.0, static_cast<double>(clip->Length())) * clip->SampleRate();
    v.clip = std::move(clip);
    v.params = params;
    s.voices.push_back(std::move(v));
    return s.voices.back().id;
}

void AudioEngine::Stop(VoiceId id) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.voices.erase(std::remove_if(s.voices.begin(), s.voices.end(),
                                  [&](const Voice& v) { return v.id == id; }),
                   s.voices.end());
}

void AudioEngine::Update(VoiceId id, const VoiceParams& params) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (Voice* v = Find(s, id)) {
        // Replaces the whole set but keeps the position. An id whose voice has ended is ignored.
        v->params = params;
    }
}

bool AudioEngine::IsPlaying(VoiceId id) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    Voice* v = Find(s, id);
    // A paused voice still counts, since it stays in the list.
    return v && !v->finished;
}

double AudioEngine::Time(VoiceId id) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    Voice* v = Find(s, id);
    // Measured in the clip's own time, so at pitch 2 it runs twice as fast as the clock.
    return v ? v->position / v->clip->SampleRate() : 0.0;
}

void AudioEngine::SetTime(VoiceId id, double seconds) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (Voice* v = Find(s, id)) {
        v->position = std::clamp(seconds, 0.0, static_cast<double>(v->clip->Length())) *
                      v->clip->SampleRate();
    }
}

void AudioEngine::StopAll() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.voices.clear();
}

int AudioEngine::VoiceCount() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.voices.size());
}

void AudioEngine::DefineGroup(const std::string& name, const std::string& parent,
                              const std::string& parameter, float db) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Creates the group or overwrites it. Voices refer to groups by name, so those already playing
    // follow from the next mix.
    Group& g = s.groups[name];
    // "Master" has no parent; any other group without one hangs under it.
    g.parent = name == "Master" ? "" : (parent.empty() ? "Master" : parent);
    g.parameter = parameter;
    g.db = db;
}

bool AudioEngine::HasGroup(const std::string& name) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.groups.count(name) > 0;
}

bool AudioEngine::SetParameter(const std::string& parameter, float db) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    bool found = false;
    for (auto& [name, g] : s.groups) {
        // Several groups may share a parameter and all are set. An empty name matches nothing, or
        // it would hit every group defined without one.
        if (!parameter.empty() && g.parameter == parameter) {
            g.db = db;
            found = true;
        }
    }
    return found;
}

bool AudioEngine::GetParameter(const std::string& parameter, float& db) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto& [name, g] : s.groups) {
        if (!parameter.empty() && g.parameter == parameter) {
            db = g.db;
            return true;
        }
    }
    return false;
}

float AudioEngine::GroupGain(const std::string& group) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return GainLocked(s, group);
}

void AudioEngine::SetMasterVolume(float volume) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A linear factor separate from the Master group's decibels; MixLocked applies both.
    s.master = std::clamp(volume, 0.0f, 1.0f);
}

float AudioEngine::MasterVolume() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.master;
}

void AudioEngine::SetPaused(bool paused) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.paused = paused;
}

bool AudioEngine::Paused() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.paused;
}

void AudioEngine::Mix(float* out, int frames, int rate) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    MixLocked(s, out, frames, std::max(1, rate));
}

// Mixes into a discarded buffer, so without a device voices still move, loop and end as time
// passes.
void AudioEngine::Advance(double seconds) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.device || seconds <= 0) {
        return;
    }
    s.advanceDebt += seconds * kNoDeviceRate;
    auto frames = static_cast<int>(s.advanceDebt);
    // With 0.0001 seconds, 4.8 frames are due: 4 are mixed and 0.8 stays, so the next call has 5.6
    // and mixes 5.
    s.advanceDebt -= frames;
    std::vector<float> sink(1024 * 2);
    while (frames > 0) {
        int n = std::min(frames, 1024);
        std::fill(sink.begin(), sink.end(), 0.0f);
        MixLocked(s, sink.data(), n, kNoDeviceRate);
        frames -= n;
    }
}

bool AudioEngine::OpenDevice(std::string& error) {
    State& s = S();
    if (s.device) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Zero allowed changes means the callback gets the 16-bit stereo it writes, whatever the
    // hardware uses.
    if (Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 48000, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    {
        // The rate is stored before the callback is hooked, as the callback steps voices by it.
        std::lock_guard<std::mutex> lock(s.mutex);
        s.deviceRate = rate;
        s.device = true;
    }
    Mix_HookMusic(&DeviceCallback, nullptr);
    return true;
}

void AudioEngine::CloseDevice() {
    State& s = S();
    if (!s.device) {
        return;
    }
    // The device thread takes the mixer's lock; closing waits for it, so it must not be held.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Voices are kept, so Advance can carry them on from where the device left them.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.device = false;
    s.deviceRate = kNoDeviceRate;
}

bool AudioEngine::DeviceOpen() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.device;
}

int AudioEngine::DeviceRate() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.deviceRate;
}

// Leaves an open device and the id counter alone, so an id from before the reset does not match a
// new voice.
void AudioEngine::Reset() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.voices.clear();
    DefaultGroups(s);
    s.master = 1;
    s.paused = false;
    s.advanceDebt = 0;
}

}  // namespace engine
