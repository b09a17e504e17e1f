/*
 * Covers the quality dropdown from stored level to renderer and back. Screen builds the dropdown,
 * connects its change event to SetValue and activates it, so the component starts with whatever
 * level is stored. A later change of the dropdown then runs through the listener, which stores the
 * level and applies it.
 */
#include "game/graphics/QualitySettingsDropDown.h"

#include "engine/render/QualitySettings.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class QualitySettingsDropDownTest : public audiotest::AudioTest {
protected:
    // Starts from level 0, so a test that finds level 1 knows the component applied it. The level
    // is global to the process, hence the reset in the destructor.
    QualitySettingsDropDownTest() { engine::QualitySettings::SetQualityLevel(0); }
    ~QualitySettingsDropDownTest() override {
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
    }
    QualitySettingsDropDown* Screen(bool withOptions) {
        engine::SceneObject* o = Hidden("Quality");
        auto* dropdown = o->AddComponent<engine::Dropdown>();
        if (withOptions) {
            for (const char* option : {"Fast", "Balanced", "Beautiful"}) {
                dropdown->AddOption(option);
            }
        }
        auto* quality = o->AddComponent<QualitySettingsDropDown>();
        // The listener holds a checked reference and not the raw pointer, so a change after the
        // component is gone does nothing.
        engine::ComponentRef<QualitySettingsDropDown> ref(quality);
        dropdown->onValueChanged.AddListener([ref](std::int32_t) {
            if (ref) {
                ref->SetValue();
            }
        });
        o->SetActive(true);
        Frames(1);
        return quality;
    }
};

TEST_F(QualitySettingsDropDownTest, TheFirstRunStoresAndAppliesLevelOne) {
    QualitySettingsDropDown* quality = Screen(true);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 1);
    EXPECT_EQ(quality->Quality()->value(), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualitySettingsDropDownTest, TheThirdOptionStoresTwoAndAppliesItAtOnce) {
    QualitySettingsDropDown* quality = Screen(true);
    // Setting the dropdown's value fires its change event, which is the path a player's choice
    // takes.
    quality->Quality()->SetValue(2);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    quality->ResetToDefault();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::QualityLevel), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualitySettingsDropDownTest, ADropdownWithoutOptionsOffersTheRenderersLevels) {
    // A stored 0 is a real choice and must survive, unlike a missing value, which becomes 1.
    StoredKeys::Set(StoredKeys::QualityLevel, 0);
    QualitySettingsDropDown* quality = Screen(false);
    ASSERT_EQ(quality->Quality()->options.size(), engine::QualitySettings::Levels().size());
    EXPECT_EQ(quality->Quality()->options[0].text, engine::QualitySettings::Names()[0]);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
}  // namespace game
