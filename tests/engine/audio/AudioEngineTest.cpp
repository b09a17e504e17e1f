/*
 * Checks the mixer's arithmetic by playing clips of constant level and reading the mixed output,
 * so an expected value is just the level times the gains on its way. The engine is used through
 * static calls and its voices, groups and volumes are shared by the whole process, which is why
 * the fixture resets it around each test. Mixing also moves the voices on, so a mix serves both to
 * read a level and to let time pass. No device is opened here.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

using engine::AudioEngine;

namespace {

// A steady level: every sample of the clip is `level`.
std::shared_ptr<engine::AudioClip> Constant(float level, int frames = 4800, int rate = 48000) {
    return engine::AudioClip::FromSamples(
        "constant", rate, 1, std::vector<float>(static_cast<std::size_t>(frames), level));
}

// The left channel's level after mixing `frames` frames at 48 kHz.
float MixLevel(int frames = 256) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    AudioEngine::Mix(out.data(), frames, 48000);
    // The output is interleaved left and right, so an even index is a left sample: 256 frames give
    // index 254, the left side of frame 127. An odd `frames` would read the right channel.
    return out[static_cast<std::size_t>(frames) - 2];
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::Reset(); }
    void TearDown() override { AudioEngine::Reset(); }
};

TEST_F(AudioEngineTest, GroupParametersInDecibelsScaleTheirVoices) {
    AudioEngine::VoiceParams p;
    p.group = "Effects";
    AudioEngine::VoiceId v = AudioEngine::Play(Constant(0.5f), p);
    ASSERT_NE(v, 0u);
    EXPECT_NEAR(MixLevel(), 0.5f, 1e-5f);
    struct Case {
        float db;
        float gain;
    };
    // The gain is 10^(dB / 20), so -20 dB gives 0.1 and 6.0206 dB gives 2. The seven mixes of this
    // test take 1792 frames, well within the 4800 of the clip, so the voice does not run out.
    for (Case c : {Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{0, 1}, Case{-80, 0}, Case{-200, 0},
                   Case{6.0206f, 2}}) {
        ASSERT_TRUE(AudioEngine::SetParameter("EffectsVolume", c.db));
        EXPECT_NEAR(MixLevel(), 0.5f * c.gain, 1e-4f) << c.db << " dB";
    }
    float db = 1;
    ASSERT_TRUE(AudioEngine::GetParameter("EffectsVolume", db));
    EXPECT_FLOAT_EQ(db, 6.0206f);
    EXPECT_FALSE(AudioEngine::SetParameter("NoSuchVolume", 0));
}

TEST_F(AudioEngineTest, SilencingEffectsLeavesTheMusicAndTheMasterScalesAll) {
    AudioEngine::VoiceParams music, click;
    music.group = "Music";
    click.group = "Effects";
    AudioEngine::Play(Constant(0.25f), music);
    AudioEngine::Play(Constant(0.5f), click);
    EXPECT_NEAR(MixLevel(), 0.75f, 1e-5f);
    AudioEngine::SetParameter("EffectsVolume", -80);
    // A plain 10^(-80 / 20) would leave 0.00005 of the click, more than the tolerance, so -80 dB
    // has to mean true silence.
    EXPECT_NEAR(MixLevel(), 0.25f, 1e-5f);
    AudioEngine::SetMasterVolume(0.5f);
    EXPECT_NEAR(MixLevel(), 0.125f, 1e-5f);
    AudioEngine::SetMasterVolume(0);
    EXPECT_NEAR(MixLevel(), 0, 1e-6f);
}

TEST_F(AudioEngineTest, NestedGroupsMultiplyAndMuteSilences) {
    AudioEngine::DefineGroup("Engines", "Effects", "EngineVolume", -6.0206f);
    AudioEngine::SetParameter("EffectsVolume", -6.0206f);
    AudioEngine::VoiceParams p;
    p.group = "Engines";
    AudioEngine::VoiceId v = AudioEngine::Play(Constant(1), p);
    // The voice passes through its own group and the parent: 1 * 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(MixLevel(), 0.25f, 1e-4f);
    p.mute = true;
    AudioEngine::Update(v, p);
    EXPECT_NEAR(MixLevel(), 0, 1e-6f);
}

TEST_F(AudioEngineTest, PitchPlaysFasterAndClipsEndOrLoop) {
    AudioEngine::VoiceParams p;
    p.pitch = 2;
    AudioEngine::VoiceId once = AudioEngine::Play(Constant(0.1f, 4800), p);  // 0.1 s
    p.pitch = 1;
    p.loop = true;
    AudioEngine::VoiceId looped = AudioEngine::Play(Constant(0.1f, 4800), p);
    // Mixed for its effect on time: 1200 frames at 48 kHz are 25 ms, in which the voice at pitch 2
    // covers 50 ms of its clip.
    MixLevel(1200);  // 25 ms
    EXPECT_NEAR(AudioEngine::Time(once), 0.05, 1e-3);
    EXPECT_NEAR(AudioEngine::Time(looped), 0.025, 1e-3);
    MixLevel(2400);
    EXPECT_FALSE(AudioEngine::IsPlaying(once));  // 0.1 s of clip in 0.05 s
    EXPECT_TRUE(AudioEngine::IsPlaying(looped));
    MixLevel(4800);
    EXPECT_TRUE(AudioEngine::IsPlaying(looped));
    // The loop has run for 8400 frames, or 0.175 s, so its time has wrapped round to about 0.075 s
    // in the 0.1 s clip.
    EXPECT_LT(AudioEngine::Time(looped), 0.1);
    AudioEngine::Stop(looped);
    EXPECT_EQ(AudioEngine::VoiceCount(), 0);
}

TEST_F(AudioEngineTest, WithoutADeviceFramesAdvanceTheVoices) {
    AudioEngine::VoiceId v = AudioEngine::Play(Constant(0.1f, 4800), {});
    for (int i = 0; i < 5; ++i) {
        AudioEngine::Advance(1.0 / 60.0);
    }
    EXPECT_NEAR(AudioEngine::Time(v), 5.0 / 60.0, 1e-3);
    // 5 / 60 + 0.05 is about 0.133 s, past the end of the 0.1 s clip.
    AudioEngine::Advance(0.05);
    EXPECT_FALSE(AudioEngine::IsPlaying(v));
}

TEST_F(AudioEngineTest, PanAndStereoClipsReachTheirSides) {
    AudioEngine::VoiceParams p;
    p.pan = 1;
    AudioEngine::Play(Constant(0.5f), p);
    std::vector<float> out(64, 0.0f);
    AudioEngine::Mix(out.data(), 32, 48000);
    EXPECT_NEAR(out[20], 0.0f, 1e-6f);  // left
    EXPECT_NEAR(out[21], 0.5f, 1e-6f);  // right
    // The panned voice would otherwise still sound in the second mix.
    AudioEngine::StopAll();
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i) {
        lr.insert(lr.end(), {0.2f, -0.4f});
    }
    AudioEngine::Play(engine::AudioClip::FromSamples("stereo", 48000, 2, lr), {});
    std::fill(out.begin(), out.end(), 0.0f);
    AudioEngine::Mix(out.data(), 32, 48000);
    EXPECT_NEAR(out[20], 0.2f, 1e-6f);
    EXPECT_NEAR(out[21], -0.4f, 1e-6f);
}

}  // namespace
