/*
 * Checks that the volume sliders, the stored preferences and the mixer parameters agree. A slider
 * change reaches SetValue through a listener, which stores the value and hands it to the audio
 * engine; at start the stored value travels back to the slider and the mixer. A restart is tried
 * twice: inside one process, by closing the store and resetting the engine, and with two real
 * launches of the game on one data folder.
 */
#include "game/audio/MixerVolumeSetting.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "engine/audio/AudioEngine.h"
#include "game/audio/BackgroundMusicVolume.h"
#include "game/audio/EffectsVolume.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class MixerVolumeSettingTest : public audiotest::AudioTest {
protected:
    // A settings screen with both volume sliders (range -80..0 dB), their change wired to
    // SetValue as in the scene.
    void Screen() {
        // The screen stays hidden until the references and listeners are in place, because
        // activation lets the components start and they need their slider by then.
        engine::SceneObject* o = Hidden("Settings");
        music = Slider(o, "Music")->AddComponent<BackgroundMusicVolume>();
        effects = Slider(o, "Effects")->AddComponent<EffectsVolume>();
        music->Slide = music->Owner().GetComponent<engine::Slider>();
        effects->Slide = effects->Owner().GetComponent<engine::Slider>();
        for (MixerVolumeSetting* setting :
             {static_cast<MixerVolumeSetting*>(music), static_cast<MixerVolumeSetting*>(effects)}) {
            // The listener holds a checked reference and not a bare pointer, so a slider that
            // outlives its setting calls nothing.
            engine::ComponentRef<MixerVolumeSetting> ref(setting);
            setting->Slide->onValueChanged.AddListener([ref](float) {
                if (ref) {
                    ref->SetValue();
                }
            });
        }
        o->SetActive(true);
        Frames(1);
    }
    engine::SceneObject* Slider(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* o = Make(name, parent);
        auto* slider = o->AddComponent<engine::Slider>();
        slider->SetMinValue(-80.0f);
        slider->SetMaxValue(0.0f);
        // Set silently to -40, which is neither the default nor a value the tests store, so a
        // slider found at 0 or -20 was moved by the setting.
        slider->SetValueWithoutNotify(-40.0f);
        return o;
    }
    static float Parameter(const char* name) {
        // 99 lies outside the -80..0 range, so a failed read cannot look like a real volume.
        float db = 99.0f;
        EXPECT_TRUE(engine::AudioEngine::GetParameter(name, db));
        return db;
    }

    // Both objects belong to the scene. The pointers are null until Screen() runs and go stale
    // when the screen is destroyed, until the next Screen() sets them again.
    BackgroundMusicVolume* music = nullptr;
    EffectsVolume* effects = nullptr;
};

TEST_F(MixerVolumeSettingTest, TheFirstRunSetsBothParametersAndSlidersToZero) {
    // A mixer value other than 0 beforehand shows that the first run writes the parameter itself.
    engine::AudioEngine::SetParameter("MusicVolume", -30.0f);
    Screen();
    EXPECT_EQ(music->Slide->value(), 0.0f);
    EXPECT_EQ(effects->Slide->value(), 0.0f);
    EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);
}

TEST_F(MixerVolumeSettingTest, ASliderValueIsStoredAndPassedOnUnchanged) {
    Screen();
    music->Slide->SetValue(-20.0f);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::BackgroundMusicVolume), -20.0f);
    EXPECT_EQ(Parameter("MusicVolume"), -20.0f);
    EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);
    effects->Slide->SetValue(-12.5f);
    effects->ResetToDefault();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::EffectsVolume), 0.0f);
    EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);
}

TEST_F(MixerVolumeSettingTest, TheMusicVolumeSurvivesARestart) {
    const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                        ("cropline-volume-" + std::to_string(::getpid()) + ".db");
    // Puts the preferences in a file, so that they can be closed and read back.
    ASSERT_TRUE(engine::PreferenceStore::Open(store));
    Screen();
    music->Slide->SetValue(-20.0f);
    // These steps stand for the end of the process. Closing the store, resetting the engine and
    // destroying the parent object with both sliders leave the file as the one place that still
    // knows -20.
    engine::PreferenceStore::Close();
    engine::AudioEngine::Reset();
    world.Destroy(*music->Owner().Parent());
    Frames(1);

    ASSERT_TRUE(engine::PreferenceStore::Open(store));
    Screen();
    EXPECT_EQ(music->Slide->value(), -20.0f);
    EXPECT_EQ(Parameter("MusicVolume"), -20.0f);
    engine::PreferenceStore::Close();
    std::filesystem::remove(store);
    // SQLite's write-ahead log and shared memory files. Removing a file that does not exist is no
    // error here.
    std::filesystem::remove(store.string() + "-wal");
    std::filesystem::remove(store.string() + "-shm");
}

TEST_F(MixerVolumeSettingTest, WithoutASliderTheStoredValueIsReapplied) {
    StoredKeys::Set(StoredKeys::EffectsVolume, -6.0f);
    auto* bare = Make("Bare")->AddComponent<EffectsVolume>();
    Frames(1);
    EXPECT_EQ(Parameter("EffectsVolume"), -6.0f);
    // With no slider to move, the reset changes nothing and the parameter stays at -6.
    bare->ResetToDefault();
    EXPECT_EQ(Parameter("EffectsVolume"), -6.0f);
}

// Runs the game headless with a script of the menu fixtures on a data folder; the exit code.
int RunGame(const std::string& script, const std::filesystem::path& data, bool fresh,
            std::string& output) {
    const std::string cmd = std::string(CROPLINE_CROPLINE_BINARY) + " --headless --data-dir " +
                            data.string() + (fresh ? " --fresh-data" : "") + " --script " +
                            CROPLINE_TEST_FIXTURES + "/menus/" + script + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) {
        output += buf.data();
    }
    // A failed popen and a child that did not exit by itself both end as -1, so they cannot pass
    // for success.
    const int status = p ? pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MixerVolumeAcrossLaunches, AMusicSliderAtMinusTwentyIsThereAfterARestart) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("cropline-volume-launch-" + std::to_string(::getpid()));
    std::string output;
    EXPECT_EQ(RunGame("volume_first_run.script", data, true, output), 0) << output;
    // Runs without fresh data, so it finds what the first run stored. The output is appended, so a
    // failure here prints the text of both runs.
    EXPECT_EQ(RunGame("volume_second_run.script", data, false, output), 0) << output;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace game
