/*
 * Checks a label that joins prefix, slider value and postfix each time it is enabled, but not
 * before it has started.
 */
#include "game/audio/SliderValueText.h"

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class SliderValueTextTest : public audiotest::AudioTest {};

TEST_F(SliderValueTextTest, ShowsTheValueOnEnablesAfterStartOnly) {
    auto* slider = Make("Slider")->AddComponent<engine::Slider>();
    slider->SetValue(0.5f);
    engine::SceneObject* o = Hidden("Label");
    auto* text = o->AddComponent<engine::Text>();
    text->text = "unchanged";
    auto* label = o->AddComponent<SliderValueText>();
    label->Prefix = "Volume ";
    label->Postfix = " dB";
    label->SliderValue = slider;
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(text->text, "unchanged");  // the first enable comes before start
    slider->SetValue(1.0f);
    // Switching the object off and on is what refreshes the label; by now it has started.
    o->SetActive(false);
    o->SetActive(true);
    // Values are written without trailing zeros: 1.0 becomes "1" and 0.25 stays "0.25".
    EXPECT_EQ(text->text, "Volume 1 dB");
    slider->SetValue(0.25f);
    Frames(1);
    EXPECT_EQ(text->text, "Volume 1 dB");  // no following while enabled
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(text->text, "Volume 0.25 dB");
}

}  // namespace
}  // namespace game
