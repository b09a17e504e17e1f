/*
 * Checks a vertical scroll view moved by dragging, wheel, scroll bar and direct calls. The fixture
 * puts an 800-unit list in a 200-unit viewport, so the content has 600 units to travel:
 * anchoredPosition.y runs from 0 at the top to 600 at the bottom, while the normalised position
 * runs the other way, from 1 to 0. The scroll bar and the view keep each other in step, with
 * changes on either side showing up on the other. Pointer positions are screen pixels with y down,
 * and the view covers x 490..790 and y 260..460.
 */
#include "engine/ui/ScrollRect.h"

#include "UITestKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::MovementType;
using engine::ScrollRect;
using engine::Vector2;

class ScrollRectTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* canvasObj = MakeCanvas();
        auto* view = MakeWidget<engine::Image>("Scroll View", canvasObj, {300, 200});
        scroll = view->Owner().AddComponent<ScrollRect>();
        auto* viewport = MakeRect("Viewport", &view->Owner(), {0, 0}, {}, {0, 0}, {1, 1}, {0, 1});
        viewport->Owner().AddComponent<engine::RectMask2D>();
        // A 300×800 list whose top sits at the viewport's top.
        content = MakeRect("Content", &viewport->Owner(), {0, 800}, {}, {0, 1}, {1, 1}, {0.5f, 1});
        auto* bar = MakeWidget<engine::Image>("Scrollbar", &view->Owner(), {20, 200}, {160, 0});
        scrollbar = bar->Owner().AddComponent<engine::Scrollbar>();
        // Bottom to top makes the bar's value 1 at the top of the list, the same sense as the
        // vertical normalised position, so the two can be compared directly.
        scrollbar->SetDirection(engine::SliderDirection::BottomToTop);
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        scroll->verticalScrollbar = scrollbar;
        scroll->verticalScrollbarVisibility = engine::ScrollbarVisibility::AutoHide;
        scroll->onValueChanged.AddListener([this](Vector2 v) { positions.push_back(v); });
        Frames(2);
    }
    // Presses, moves in equal steps and releases at the target. The last step lands exactly on it,
    // since i / steps is then 1.
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Up(to);
    }
    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndClampedStopsAtTheEnds) {
    scroll->movementType = MovementType::Clamped;
    // Without inertia the content rests where the release leaves it, so exact positions can be
    // checked.
    scroll->inertia = false;
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4f) << "at the top";
    // The handle's share is what is visible: 200 of 800 units.
    EXPECT_NEAR(scrollbar->size(), 0.25f, 1e-4f);
    Drag({640, 400}, {640, 300});  // up 100 pixels: the content follows
    EXPECT_NEAR(content->anchoredPosition.y, 100.0f, 0.5f);
    // 100 of the 600 spare units are used up, so about 0.833 remains.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f - 100.0f / 600.0f, 1e-3f);
    EXPECT_NEAR(scrollbar->value(), scroll->NormalizedPosition().y, 1e-3f);
    EXPECT_FALSE(positions.empty());
    // A move of 1340 pixels, more than twice the travel, must stop at 600.
    Drag({640, 440}, {640, -900});  // far past the end
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 0.5f);
    Drag({640, 300}, {640, 2000});
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
    // The scroll bar moves the content too.
    scrollbar->SetValue(0.0f);
    Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 0.5f);
}

TEST_F(ScrollRectTest, ElasticOvershootSpringsBackAndInertiaGlides) {
    scroll->movementType = MovementType::Elastic;
    Down({640, 300});
    Move({640, 400});
    Move({640, 500});  // pulled down past the top
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.0f);
    // The pointer went down 200 pixels, so an undamped drag would have reached -200.
    EXPECT_GT(pulled, -200.0f) << "the overshoot is damped";
    Up({640, 500});
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);

    // A quick flick upwards keeps going after release, slowing down.
    Down({640, 400});
    // Three moves of 30 pixels give the content speed; the release comes at the last point, 310,
    // so it adds no movement.
    for (int i = 1; i <= 3; ++i) {
        Move({640, 400.0f - 30.0f * static_cast<float>(i)});
    }
    Up({640, 310});
    float atRelease = content->anchoredPosition.y;
    Frames(10);
    EXPECT_GT(content->anchoredPosition.y, atRelease + 10.0f);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    Frames(600);
    // After a long glide the velocity must come to rest at zero, not merely become small.
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndTheBarHidesWhenTheContentFits) {
    scroll->movementType = MovementType::Clamped;
    scroll->scrollSensitivity = 30.0f;
    // The pointer must be over the view for the wheel to reach it.
    Move({640, 360});
    engine::UIEventSystem::InjectScroll({0, -2});  // towards the player: further down the list
    Frame();
    // Two notches at a sensitivity of 30.
    EXPECT_NEAR(content->anchoredPosition.y, 60.0f, 0.5f);
    EXPECT_TRUE(scrollbar->Owner().ActiveSelf());
    // 100 units fit in the 200-unit viewport, so nothing is left to scroll and AutoHide switches
    // the bar's object off.
    content->sizeDelta.y = 100;
    Frames(3);
    EXPECT_FALSE(scrollbar->Owner().ActiveSelf());
}

TEST_F(ScrollRectTest, SettingANormalizedPositionMovesOneAxisEvenWhereDraggingIsOff) {
    // The content is anchored to both sides of the 300-unit viewport, so sizeDelta.x is added to
    // that width.
    content->sizeDelta.x = 300;  // 600 wide: 300 to spare beside the view
    Frame();
    scroll->SetHorizontalNormalizedPosition(1.0f);
    // The content is centred at 0 with 150 units over on each side, so showing its right end moves
    // it left by 150, and showing its left end moves it right by 150.
    EXPECT_NEAR(content->anchoredPosition.x, -150.0f, 0.5f);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1.0f, 1e-3f);
    EXPECT_FALSE(scroll->horizontal) << "the axis stays as it was set";
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    EXPECT_NEAR(content->anchoredPosition.x, 150.0f, 0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 0.5f) << "the bottom of the list";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 units of travel.
    EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 0.5f);
    EXPECT_NEAR(content->anchoredPosition.x, 150.0f, 0.5f) << "the other axis stays";
}

}  // namespace
