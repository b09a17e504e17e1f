/*
 * Runs the audio system against SDL's own test drivers, chosen through environment variables. The
 * disk driver writes what a sound card would have received to a file, which lets a test measure
 * loudness; the dummy driver plays in real time without output; an unknown driver name stands for
 * a machine with no device. The variables have to be set before the system is constructed, because
 * the device is opened then.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone() {
    std::vector<float> s(48000);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A step of 0.05 radians repeats about every 126 samples, so even a short recording holds
        // full peaks of 0.5.
        s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return engine::AudioClip::FromSamples("tone", 48000, 1, s);
}

// Runs the device with SDL's "disk" driver for a moment with one tone playing in the
// Effects group at `db`, and returns the largest sample the device wrote.
int LoudestWritten(float db) {
    auto file = std::filesystem::temp_directory_path() /
                ("cropline-audio-" + std::to_string(static_cast<int>(db)) + ".raw");
    // Removes what an earlier run left, so that old samples cannot be read as new ones.
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::AudioEngine::Reset();
    int loudest = -1;
    {
        // The inner scope destroys the system, and with it closes the device, before the file is
        // read.
        engine::AudioSystem system;
        if (!engine::AudioEngine::DeviceOpen()) {
            return -1;
        }
        engine::AudioEngine::SetParameter("EffectsVolume", db);
        engine::AudioEngine::VoiceParams p;
        p.group = "Effects";
        p.loop = true;
        engine::AudioEngine::Play(Tone(), p);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Samples are 16-bit with the low byte first. The unsigned casts keep a low byte of 0x80
        // or more from spreading its sign over the high byte.
        auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    // -1 means that nothing was written, which the tests have to tell apart from 0, written
    // silence.
    return bytes.empty() ? -1 : loudest;
}

class AudioSystemTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Leaves the process with a driver that needs no hardware for whichever test comes next.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::AudioEngine::Reset();
    }
};

TEST_F(AudioSystemTest, ThePlayerReachesTheDeviceAndMinus80DecibelsSilencesIt) {
    int loud = LoudestWritten(0);
    ASSERT_GE(loud, 0) << "the disk audio driver wrote nothing";
    EXPECT_GT(loud, 8000);  // a 0.5 tone is about 16000
    // A gain of 0.0001 on a peak of 16000 would still leave samples of 1 or 2, so an exact 0 needs
    // real silence.
    EXPECT_EQ(LoudestWritten(-80), 0);
}

TEST_F(AudioSystemTest, TheDummyDeviceAdvancesSoundsInRealTime) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioSystem system;
    ASSERT_TRUE(engine::AudioEngine::DeviceOpen());
    engine::AudioEngine::VoiceId v = engine::AudioEngine::Play(Tone(), {});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Asks for 20 ms out of 150, since the device takes time to start and moves on a buffer at a
    // time.
    EXPECT_GT(engine::AudioEngine::Time(v), 0.02);
    system.AfterFrame();  // the device, not the frame, moves it on
}

TEST_F(AudioSystemTest, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Taken before the system is built, so that an older warning is not mistaken for its own.
    const std::uint64_t before = engine::Log::LastSequence();
    engine::AudioSystem system;
    EXPECT_FALSE(engine::AudioEngine::DeviceOpen());
    EXPECT_NE(engine::Log::Find("No audio device", true, before), nullptr);
    engine::AudioEngine::VoiceId v = engine::AudioEngine::Play(Tone(), {});
    system.AfterFrame();
    EXPECT_TRUE(engine::AudioEngine::IsPlaying(v));
}

}  // namespace
