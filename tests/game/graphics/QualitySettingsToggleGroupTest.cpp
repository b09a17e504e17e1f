/*
 * Covers the same quality choice made with a group of toggles, where a toggle's position in
 * AllToggles is the level it stands for. Screen wires each toggle's change event to SetValue,
 * which looks up the toggle that is on, stores its index and applies it. The renderer's level is
 * global, so the fixture sets it before each test and restores it afterwards.
 */
#include "game/graphics/QualitySettingsToggleGroup.h"

#include "engine/render/QualitySettings.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class QualitySettingsToggleGroupTest : public audiotest::AudioTest {
protected:
    QualitySettingsToggleGroupTest() { engine::QualitySettings::SetQualityLevel(0); }
    ~QualitySettingsToggleGroupTest() override {
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
    }
    // Three toggles in a group, each wired to SetValue; only the first starts on.
    QualitySettingsToggleGroup* Screen() {
        engine::SceneObject* o = Hidden("Quality");
        auto* group = o->AddComponent<engine::ToggleGroup>();
        auto* quality = o->AddComponent<QualitySettingsToggleGroup>();
        quality->toggleGroup = group;
        engine::ComponentRef<QualitySettingsToggleGroup> ref(quality);
        for (int i = 0; i < 3; ++i) {
            auto* toggle = Make("Level" + std::to_string(i), o)->AddComponent<engine::Toggle>();
            // Toggle 0 starts on, so the first-run test can see the component move the selection
            // to 1.
            toggle->SetIsOnWithoutNotify(i == 0);
            toggle->SetGroup(group);
            toggle->onValueChanged.AddListener([ref](bool) {
                if (ref) {
                    ref->SetValue();
                }
            });
            // The order of insertion fixes the levels: the toggle named Level2 must end up at
            // index 2.
            quality->AllToggles.push_back(toggle);
        }
        o->SetActive(true);
        Frames(1);
        return quality;
    }
};

TEST_F(QualitySettingsToggleGroupTest, TheFirstRunTurnsOnLevelOne) {
    QualitySettingsToggleGroup* quality = Screen();
    EXPECT_EQ(quality->GetSelectedToggleIndex(), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualitySettingsToggleGroupTest, ChoosingAndResettingStoreAndApply) {
    QualitySettingsToggleGroup* quality = Screen();
    quality->AllToggles[2]->Press();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    quality->ResetToDefault();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualitySettingsToggleGroupTest, AStoredLevelNoToggleStandsForChangesNothing) {
    // With three toggles the valid levels are 0 to 2. For 5 none is switched, toggle 0 stays on,
    // and its index then replaces the 5 in the store.
    StoredKeys::Set(StoredKeys::QualityLevel, 5);
    QualitySettingsToggleGroup* quality = Screen();
    EXPECT_EQ(quality->GetSelectedToggleIndex(), 0);
    // The toggle that is on is what gets stored.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 0);
    // Allowed first, so that the group accepts having no toggle on. The loop then switches them
    // off silently, because a notification would run SetValue half way through.
    quality->toggleGroup->allowSwitchOff = true;
    for (auto& toggle : quality->AllToggles) {
        toggle->SetIsOnWithoutNotify(false);
    }
    // The stored level, 2, and the applied one, 0, differ before the call, so either being
    // overwritten or applied would show.
    StoredKeys::Set(StoredKeys::QualityLevel, 2);
    quality->SetValue();  // none on: nothing stored or applied
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
}  // namespace game
