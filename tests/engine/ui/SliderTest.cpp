/*
 * Checks a slider's range handling, pointer input and arrow keys. The value is clamped when it is
 * set and again when the range changes, and the listener records the changes that notify. The
 * track spans x 440..840 on the screen, so a press becomes a fraction of 400 pixels, which is then
 * also the value in the default range 0..1.
 */
#include "engine/ui/Slider.h"

#include "UITestKit.h"
#include "engine/ui/Image.h"

namespace {

using engine::Slider;

class SliderTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* canvasObj = MakeCanvas();
        auto* back = MakeWidget<engine::Image>("Slider", canvasObj, {400, 40});
        slider = back->Owner().AddComponent<Slider>();
        auto* area = MakeRect("Fill Area", &back->Owner(), {0, 0}, {}, {0, 0}, {1, 1});
        fill = MakeRect("Fill", &area->Owner(), {0, 0});
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        Frame();
    }
    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeInForceWhenSet) {
    slider->SetValue(5.0f);  // the range is still 0..1
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->SetMaxValue(10.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "widening the range does not bring the 5 back";
    slider->SetMinValue(2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f) << "narrowing it clamps again";
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    // Changing the maximum or switching to whole numbers left the value alone, so neither of them
    // notified.
    EXPECT_EQ(values, (std::vector<float>{1.0f, 2.0f, 4.0f}));
    // 7 lies within 2..10, so the value may change, but the listener must not hear of it.
    slider->SetValueWithoutNotify(7.0f);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongItsDirection) {
    // (740 - 440) / 400 = 0.75.
    Down({640 + 100, 360});  // three quarters along
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    Move({640 - 200, 360});
    EXPECT_NEAR(slider->value(), 0.0f, 1e-4f);
    Move({2000, 360});  // past the end: clamped
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    Up({2000, 360});
    slider->SetDirection(engine::SliderDirection::RightToLeft);
    Click({640 + 100, 360});
    // The same point as the first press, now measured from the right edge: 1 - 0.75.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    Frame();
    EXPECT_NEAR(fill->anchorMin.x, 0.75f, 1e-4f) << "the fill grows from the right";
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, ArrowKeysStepWhileSelected) {
    // Arrow keys go to the selected control, so this comes before any key is injected.
    slider->Select();
    slider->SetValue(0.5f);
    engine::UIEventSystem::InjectKey(engine::UIKey::Right);
    Frame();
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
    engine::UIEventSystem::InjectKey(engine::UIKey::Left);
    // Both presses count although they arrive in the same frame: 0.6 - 0.1 - 0.1 = 0.4.
    engine::UIEventSystem::InjectKey(engine::UIKey::Left);
    Frame();
    EXPECT_NEAR(slider->value(), 0.4f, 1e-4f);
}

}  // namespace
