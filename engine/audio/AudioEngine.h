#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The software mixer behind every sound player: voices (a clip playing with a volume,
// pitch, pan and loop flag) summed through mixer groups whose volumes are in decibels
// (-80 dB and below is silence), times the listener (master) volume. The audio device
// pulls from it on its own thread; with no device (headless runs, no sound card) the
// frame advances it by the frame's real time, so sounds still end when they should. All
// calls are safe from the main thread while the device plays.
class AudioEngine {
public:
    using VoiceId = std::uint32_t;  // 0 is no voice

    struct VoiceParams {
        float volume = 1;
        float pitch = 1;
        float pan = 0;  // -1 left .. 1 right
        bool loop = false;
        bool mute = false;
        bool paused = false;
        std::string group;  // empty: straight to the master
    };

    static VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                        double startSeconds = 0);
    static void Stop(VoiceId voice);
    static void Update(VoiceId voice, const VoiceParams& params);
    static bool IsPlaying(VoiceId voice);  // false once stopped or finished
    static double Time(VoiceId voice);     // seconds into the clip
    static void SetTime(VoiceId voice, double seconds);
    static void StopAll();
    static int VoiceCount();

    // Mixer groups by name, each with an optional parent and an exposed parameter that
    // sets its volume. "Master", "Music" ("MusicVolume") and "Effects" ("EffectsVolume")
    // always exist.
    static void DefineGroup(const std::string& name, const std::string& parent,
                            const std::string& parameter, float volumeDb);
    static bool HasGroup(const std::string& name);
    static bool SetParameter(const std::string& parameter, float db);
    static bool GetParameter(const std::string& parameter, float& db);
    // The linear gain a voice in this group gets from the groups (not the master volume).
    static float GroupGain(const std::string& group);
    static float DecibelsToGain(float db);

    static void SetMasterVolume(float volume);  // 0..1
    static float MasterVolume();
    static void SetPaused(bool paused);  // every voice holds
    static bool Paused();

    // Adds `frames` stereo frames at `rate` into `out` (interleaved) and advances voices.
    static void Mix(float* out, int frames, int rate);
    // Advances voices by `seconds` without a device.
    static void Advance(double seconds);

    // The device: SDL_mixer opens it and calls the mixer. False with the reason.
    static bool OpenDevice(std::string& error);
    static void CloseDevice();
    static bool DeviceOpen();
    static int DeviceRate();

    // Back to the start: no voices, default groups at 0 dB, master volume 1.
    static void Reset();
};

}  // namespace engine
