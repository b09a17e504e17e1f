/*
 * Checks a scroll bar's handle placement, step snapping and pointer handling. The handle is placed
 * by its anchors within the sliding area, from value × (1 - size) over a length of size. With size
 * 0.25 on a 400-pixel track it is 100 pixels long and has 300 to travel, which is why pointer
 * distances are divided by 300.
 */
#include "engine/ui/Scrollbar.h"

#include "UITestKit.h"
#include "engine/ui/Image.h"

namespace {

using engine::Scrollbar;

class ScrollbarTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* back = MakeWidget<engine::Image>("Bar", MakeCanvas(), {400, 20});
        bar = back->Owner().AddComponent<Scrollbar>();
        auto* area = MakeRect("Sliding Area", &back->Owner(), {0, 0}, {}, {0, 0}, {1, 1});
        handle = MakeRect("Handle", &area->Owner(), {0, 0});
        handle->Owner().AddComponent<engine::Image>();
        bar->handleRect = handle;
        bar->SetSize(0.25f);
        bar->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        Frame();
    }
    Scrollbar* bar = nullptr;
    engine::RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(ScrollbarTest, TheHandleCoversItsSizeAtTheValueAndStepsSnap) {
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMax.x, 1.0f);
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.3 is nearest to 0.25.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.25f}));
}

TEST_F(ScrollbarTest, DraggingTheHandleAndPressingTheTrack) {
    // The handle sits at 0..100 px of the 400-px track (x 440..840).
    Down({440 + 50, 360});
    Move({440 + 200, 360});
    Up({440 + 200, 360});
    EXPECT_NEAR(bar->value(), 150.0f / 300.0f, 1e-3f);
    // Beside the handle: one page (a handle's length) toward the press.
    bar->SetValue(0.0f);
    Click({440 + 350, 360});
    EXPECT_NEAR(bar->value(), 1.0f / 3.0f, 1e-3f);
}

}  // namespace
