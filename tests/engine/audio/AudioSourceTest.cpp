/*
 * Checks how an audio source drives voices as its object is shown, hidden, kept or destroyed. The
 * audio system is added to the world with its device disabled, so world frames of 0.1 s move the
 * sounds on and the timing is exact. Tests look at the result from two sides: what the source
 * reports about itself, and what the engine holds or mixes. Engine, time and device settings are
 * static, so the fixture restores them after the world has let go of the system.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// The world with an audio system that has no device, so sounds advance with the frames.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::AudioEngine::Reset();
        // Has to come before the system is constructed, or the system could open a real device and
        // sounds would follow its clock.
        engine::AudioSystem::SetDeviceEnabled(false);
        audio = std::make_unique<engine::AudioSystem>();
        world.AddSystem(*audio);
    }
    void TearDown() override {
        // The world does not own the system, so it is taken out before the object is deleted.
        world.RemoveSystem(*audio);
        audio.reset();
        engine::AudioSystem::SetDeviceEnabled(true);
        engine::AudioEngine::Reset();
    }
    static engine::AssetRef<engine::AudioClip> Clip(float seconds) {
        auto c = engine::AudioClip::FromSamples(
            "clip", 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.3f));
        return engine::AssetRef<engine::AudioClip>(c, "clip");
    }
    engine::AudioSource* Source(float seconds, bool loop, bool playOnAwake = true) {
        engine::SceneObject* o = world.ActiveScene().CreateObject("Player");
        // The object is hidden while the fields are filled in, so that showing it starts a source
        // that already has its clip, loop and playOnAwake. Added to a visible object, the source
        // could awake without a clip.
        o->SetActive(false);
        auto* s = o->AddComponent<engine::AudioSource>();
        s->clip = Clip(seconds);
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        o->SetActive(true);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(0.1f);
        }
    }
    engine::World world;
    std::unique_ptr<engine::AudioSystem> audio;
};

TEST_F(AudioSourceTest, PlaysOnAwakeToTheEndOfItsClip) {
    engine::AudioSource* s = Source(0.25f, false);
    EXPECT_TRUE(s->IsPlaying());
    Frames(2);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.2f, 0.011f);
    // The third frame brings the time to 0.3 s, past the clip's 0.25 s.
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();  // from the start again
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, LoopsPausesAndStops) {
    engine::AudioSource* s = Source(0.15f, true);
    Frames(5);
    EXPECT_TRUE(s->IsPlaying());
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    // Pausing keeps the position, whereas Stop below also gives up the voice.
    float at = s->GetTime();
    Frames(3);
    EXPECT_FLOAT_EQ(s->GetTime(), at);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(engine::AudioEngine::VoiceCount(), 0);
}

TEST_F(AudioSourceTest, HidingStopsItAndShowingPlaysItOnAwakeAgain) {
    engine::AudioSource* s = Source(10, false);
    Frames(1);
    s->Owner().SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(engine::AudioEngine::VoiceCount(), 0);
    s->Play();  // a hidden player stays silent
    EXPECT_FALSE(s->IsPlaying());
    s->Owner().SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    engine::AudioSource* quiet = Source(10, false, false);
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioSourceTest, MusicOnAPersistentObjectPlaysOnThroughASceneSwitch) {
    engine::AudioSource* music = Source(10, true);
    music->outputAudioMixerGroup = "Music";
    // Has to happen before the switch, which destroys the objects that still belong to the old
    // scene.
    world.MarkPersistent(music->Owner());
    engine::AudioSource* local = Source(10, true);
    Frames(2);
    float before = music->GetTime();
    world.ReplaceActiveScene(std::make_unique<engine::Scene>("Next"));
    Frames(2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->GetTime(), before);
    (void)local;  // destroyed with its scene, and silent
    EXPECT_EQ(engine::AudioEngine::VoiceCount(), 1);
}

TEST_F(AudioSourceTest, TheMixerAndListenerVolumesReachItsVoice) {
    engine::AudioSource* s = Source(10, true);
    s->outputAudioMixerGroup = "Effects";
    s->volume = 0.5f;
    Frames(1);
    // Reads the left sample of frame 20. Mixing at the clip's own 1000 Hz needs no resampling, and
    // a call moves the voice on by 32 ms, far from the end of the 10 s clip.
    auto level = [] {
        std::vector<float> out(64, 0.0f);
        engine::AudioEngine::Mix(out.data(), 32, 1000);
        return out[40];
    };
    // 0.3 from the clip times the source volume 0.5.
    EXPECT_NEAR(level(), 0.15f, 1e-5f);
    EXPECT_TRUE(engine::AudioMixer::Default().SetFloat("EffectsVolume", -80));
    // The mixer and listener volumes act on the next mix without a frame in between, unlike fields
    // of the source such as `mute` below.
    EXPECT_NEAR(level(), 0.0f, 1e-7f);
    engine::AudioMixer::Default().SetFloat("EffectsVolume", 0);
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(level(), 0.075f, 1e-5f);
    // Back to full, so that the silence checked below comes from `mute` alone.
    engine::AudioListener::SetVolume(1);
    s->mute = true;
    Frames(1);  // changes reach the voice after the frame's updates
    EXPECT_NEAR(level(), 0.0f, 1e-7f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    engine::AudioSource* s = Source(10, true);
    s->PlayOneShot(Clip(0.15f));
    EXPECT_EQ(engine::AudioEngine::VoiceCount(), 2);
    // 0.3 s outlasts the 0.15 s one-shot, while the looping clip goes on.
    Frames(3);
    EXPECT_EQ(engine::AudioEngine::VoiceCount(), 1);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PositionalSoundFadesWithDistanceAndPans) {
    engine::SceneObject* ear = world.ActiveScene().CreateObject("Ear");
    ear->AddComponent<engine::AudioListener>();
    engine::AudioSource* s = Source(10, true);
    s->spatialBlend = 1;
    s->rolloffMode = engine::AudioRolloffMode::Linear;
    s->minDistance = 1;
    s->maxDistance = 11;
    s->GetTransform().SetPosition({6, 0, 0});  // half-way out, to the right
    // The distance settings were changed after the source began to play, so a frame is needed to
    // carry them to its voice.
    Frames(1);
    std::vector<float> out(64, 0.0f);
    engine::AudioEngine::Mix(out.data(), 32, 1000);
    // Linear rolloff gives (11 - 6) / (11 - 1) = 0.5, and 0.3 * 0.5 = 0.15.
    EXPECT_NEAR(out[41], 0.15f, 1e-4f);  // right: half the volume
    EXPECT_NEAR(out[40], 0.0f, 1e-4f);   // left: panned away
}

}  // namespace
