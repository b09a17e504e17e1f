/*
 * Checks the geometry helper that turns a slider direction into an axis, a start edge and the
 * arrow keys that raise or lower the value. The first test runs through a table of directions
 * without any scene; the second builds a control with an area and a handle to check how the area
 * is found, how a part is stretched and how a pointer becomes a fraction. Find and PointerFraction
 * work on laid-out rectangles, so a frame runs after the rectangles change.
 */
#include "engine/ui/SliderTrack.h"

#include "UITestKit.h"

namespace {

using engine::MoveDirection;
using engine::SliderDirection;
using engine::SliderTrack;

// One row of expectations per direction; axis 0 is x and 1 is y, and reversed means that the value
// grows from the right or the top.
struct DirectionCase {
    SliderDirection direction;
    int axis;
    bool reversed;
    MoveDirection raise;  // the move along the axis that raises the value
    MoveDirection lower;
    MoveDirection across;
};

const DirectionCase kDirections[] = {
    {SliderDirection::LeftToRight, 0, false, MoveDirection::Right, MoveDirection::Left,
     MoveDirection::Up},
    {SliderDirection::RightToLeft, 0, true, MoveDirection::Left, MoveDirection::Right,
     MoveDirection::Down},
    {SliderDirection::BottomToTop, 1, false, MoveDirection::Up, MoveDirection::Down,
     MoveDirection::Left},
    {SliderDirection::TopToBottom, 1, true, MoveDirection::Down, MoveDirection::Up,
     MoveDirection::Right},
};

TEST(SliderTrackTest, EachDirectionHasItsAxisStartEdgeAndArrowKeys) {
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        const SliderTrack track(c.direction);
        EXPECT_EQ(track.Axis(), c.axis);
        EXPECT_EQ(track.Reversed(), c.reversed);
        // Shared by the calls below: the raising move must set it to true and the lowering one
        // back to false, so a call that left it unwritten would fail.
        bool increase = false;
        EXPECT_TRUE(track.MoveAlong(c.raise, increase));
        EXPECT_TRUE(increase);
        EXPECT_TRUE(track.MoveAlong(c.lower, increase));
        EXPECT_FALSE(increase);
        // A move across the axis returns false, meaning that it does not change the value.
        EXPECT_FALSE(track.MoveAlong(c.across, increase));
        EXPECT_FALSE(track.MoveAlong(MoveDirection::None, increase));
    }
}

class SliderTrackAreaTest : public uitest::UITest {};

TEST_F(SliderTrackAreaTest, SpansPartsAndPlacesThePointerAlongTheAxis) {
    auto* canvasObj = MakeCanvas();
    auto* control = MakeRect("Bar", canvasObj, {40, 400});  // y 160..560 on the screen
    auto* area = MakeRect("Area", &control->Owner(), {0, 0}, {}, {0, 0}, {1, 1});
    auto* handle = MakeRect("Handle", &area->Owner(), {0, 0});
    Frame();

    // The area is the parent of the first part that is set; null entries are skipped.
    EXPECT_EQ(SliderTrack::Find({nullptr, handle}, control->Owner()), area);
    EXPECT_EQ(SliderTrack::Find({}, control->Owner()), control) << "no parts: its own rect";
    // The part is the control itself here, so its parent, the canvas, is the answer.
    EXPECT_EQ(SliderTrack::Find({control}, *canvasObj),
              canvasObj->GetComponent<engine::RectTransform>());

    SliderTrack up(SliderDirection::BottomToTop), down(SliderDirection::TopToBottom);
    // Anchors along the axis take the two fractions, while the other axis is stretched over the
    // whole width.
    up.Span(*handle, 0.25f, 0.5f);
    EXPECT_EQ(handle->anchorMin, (engine::Vector2{0.0f, 0.25f}));
    EXPECT_EQ(handle->anchorMax, (engine::Vector2{1.0f, 0.5f}));

    float f = -1.0f;
    // Screen y points down, so from the bottom edge this is (560 - 260) / 400 = 0.75, and from the
    // top edge 100 / 400 = 0.25.
    ASSERT_TRUE(up.PointerFraction(area, {640, 260}, f));
    EXPECT_NEAR(f, 0.75f, 1e-4f);
    ASSERT_TRUE(down.PointerFraction(area, {640, 260}, f));
    EXPECT_NEAR(f, 0.25f, 1e-4f);
    // 40 pixels below the bottom: (600 - 160) / 400 = 1.1. Keeping the value in range is left to
    // the caller.
    ASSERT_TRUE(down.PointerFraction(area, {640, 600}, f));
    EXPECT_NEAR(f, 1.1f, 1e-4f) << "past the end: not clamped";
    EXPECT_FALSE(up.PointerFraction(nullptr, {640, 260}, f));

    // Both vertical anchors now lie at 0, so the area has no length to divide by and the call must
    // report failure.
    area->Owner().GetComponent<engine::RectTransform>()->anchorMax = {1, 0};  // no height
    Frame();
    EXPECT_FALSE(up.PointerFraction(area, {640, 260}, f));
}

}  // namespace
