/*
 * Builds widget trees and checks the rectangles, hit tests, alpha, clipping and draw order that
 * the layout pass computes from them. Changes to components become visible at the next
 * UILayout::Update(), so each test edits, updates and then reads; HitAt does the update itself.
 * Anchored positions are in canvas units with y up, while screen bounds and hit points are in
 * pixels from the top-left corner with y down.
 */
#include "engine/ui/UILayout.h"

#include "UITestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::Graphic;
using engine::Image;
using engine::RectF;
using engine::UILayout;
using engine::Vector2;

class UILayoutTest : public uitest::UITest {
protected:
    // Updates before casting, so edits made just before the call count. Returns null when nothing
    // is hit, and callers may read Elements() afterwards without another update.
    engine::SceneObject* HitAt(Vector2 p) {
        UILayout::Update();
        Graphic* g = UILayout::Raycast(p);
        return g ? &g->Owner() : nullptr;
    }
};

void ExpectRect(const RectF& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// Runs the same points at two screen sizes. They are written in canvas units times the scale, so a
// widget that ignored the scale would fail at the second size.
TEST_F(UILayoutTest, HitTestingFollowsAnchorsPivotsAndCanvasScalingAtTwoScreenSizes) {
    auto* canvasObj = MakeCanvas();
    // Bottom-right corner, 20 units in: a 200×100 button.
    auto* corner = MakeRect("Corner", canvasObj, {200, 100}, {-20, 20}, {1, 0}, {1, 0}, {1, 0});
    corner->Owner().AddComponent<Image>();
    // Stretched over the top half less 10 units on each side: 20 less in size, its
    // top-left pivot moved 10 in.
    auto* band = MakeRect("Band", canvasObj, {-20, -20}, {10, -10}, {0, 0.5f}, {1, 1}, {0, 1});
    band->Owner().AddComponent<Image>();
    // A child of the band, centred in it, turned 90 degrees: 100 wide, 40 high before.
    auto* turned = MakeRect("Turned", &band->Owner(), {100, 40});
    turned->Owner().GetTransform().SetLocalEulerAngles({0, 0, 90});
    turned->Owner().AddComponent<Image>();

    struct Size {
        float w, h, scale;
    };
    // The canvas scales by width, so 1920 / 1280 gives 1.5.
    for (Size s : {Size{1280, 720, 1.0f}, Size{1920, 1080, 1.5f}}) {
        engine::Screen::Set(static_cast<int>(s.w), static_cast<int>(s.h));
        UILayout::Update();
        const float k = s.scale;
        SCOPED_TRACE(s.w);
        // At scale 1 the corner button starts at (1060, 600). At 1.5 it starts at 1920 - 330 =
        // 1590 and 1080 - 180 = 900, and measures 300×150.
        ExpectRect(corner->ScreenBounds(), s.w - 220 * k, s.h - 120 * k, 200 * k, 100 * k);
        ExpectRect(band->ScreenBounds(), 10 * k, 10 * k, s.w - 20 * k, s.h * 0.5f - 20 * k);
        // The turned child: 40 wide and 100 high on screen, centred in the band.
        RectF t = turned->ScreenBounds();
        EXPECT_NEAR(t.width, 40 * k, 1e-3f);
        EXPECT_NEAR(t.height, 100 * k, 1e-3f);
        EXPECT_NEAR(t.Center().x, s.w * 0.5f, 1e-3f);
        EXPECT_NEAR(t.Center().y, s.h * 0.25f, 1e-3f);

        EXPECT_EQ(HitAt({s.w - 30 * k, s.h - 30 * k}), &corner->Owner());
        EXPECT_EQ(HitAt({s.w - 10 * k, s.h - 30 * k}), nullptr) << "the 20-unit margin";
        EXPECT_EQ(HitAt({s.w - 230 * k, s.h - 30 * k}), nullptr);
        EXPECT_EQ(HitAt({15 * k, 15 * k}), &band->Owner());
        EXPECT_EQ(HitAt({5 * k, 15 * k}), nullptr);
        // Inside the turned child's new shape, outside its unturned one, and the reverse.
        EXPECT_EQ(HitAt({s.w * 0.5f, s.h * 0.25f - 45 * k}), &turned->Owner());
        EXPECT_EQ(HitAt({s.w * 0.5f + 45 * k, s.h * 0.25f}), &band->Owner());
    }
}

TEST_F(UILayoutTest, MatchingHeightScalesByTheScreenHeight) {
    auto* canvasObj = MakeCanvas();
    auto* scaler = canvasObj->GetComponent<engine::CanvasScaler>();
    // A value of 1 follows the height alone: 1440 / 720 = 2, while the width ratio is 1. The
    // 100-unit box becomes 200 pixels around the centre (640, 720), so it starts at (540, 620).
    scaler->matchWidthOrHeight = 1.0f;
    engine::Screen::Set(1280, 1440);
    auto* box = MakeRect("Box", canvasObj, {100, 100});
    UILayout::Update();
    EXPECT_FLOAT_EQ(canvasObj->GetComponent<engine::Canvas>()->ScaleFactor(), 2.0f);
    ExpectRect(box->ScreenBounds(), 540, 620, 200, 200);
    // Expand takes the smaller of the two ratios, here the width's 1, so the reference area still
    // fits on the screen.
    scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
    UILayout::Update();
    EXPECT_FLOAT_EQ(canvasObj->GetComponent<engine::Canvas>()->ScaleFactor(), 1.0f);
}

TEST_F(UILayoutTest, AlphaGroupsMultiplyAlphaAndCanLetHitsThrough) {
    auto* canvasObj = MakeCanvas();
    auto* back = MakeWidget<Image>("Back", canvasObj, {400, 400});
    auto* panel = MakeRect("Panel", canvasObj, {400, 400});
    auto* group = panel->Owner().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    auto* inner = MakeRect("Inner", &panel->Owner(), {200, 200});
    auto* innerGroup = inner->Owner().AddComponent<engine::CanvasGroup>();
    innerGroup->alpha = 0.5f;
    auto* front = inner->Owner().AddComponent<Image>();

    Vector2 centre{640, 360};
    EXPECT_EQ(HitAt(centre), &front->Owner());
    // The last element is the one drawn last, here the front image. Its alpha is the product of
    // both groups, 0.5 × 0.5.
    EXPECT_FLOAT_EQ(UILayout::Elements().back().alpha, 0.25f);
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt(centre), &back->Owner()) << "the group's subtree lets hits through";
    // Cuts the inner group off from the outer one for both effects: hits are blocked again, and
    // alpha is its own 0.5 alone.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(HitAt(centre), &front->Owner());
    EXPECT_FLOAT_EQ(UILayout::Elements().back().alpha, 0.5f);
    front->raycastTarget = false;
    EXPECT_EQ(HitAt(centre), &back->Owner());
}

TEST_F(UILayoutTest, TheTopmostWidgetWins) {
    auto* low = MakeCanvas("Low");
    auto* high = MakeCanvas("High");
    // The canvas called High gets the lower order, so the outcome follows sortingOrder and neither
    // the names nor the order of creation.
    high->GetComponent<engine::Canvas>()->sortingOrder = 5;
    low->GetComponent<engine::Canvas>()->sortingOrder = 10;
    auto* a = MakeWidget<Image>("A", high, {300, 300});
    auto* b = MakeWidget<Image>("B", high, {200, 200});  // later sibling: drawn over A
    // Covers x 470 to 570 and so sticks out beyond A's left edge at 490. The test point at x 500
    // is on both A and this child, but left of B, which starts at 540.
    auto* child = MakeWidget<Image>("Child", &a->Owner(), {100, 100}, {-120, 0});
    auto* onTop = MakeWidget<Image>("OnTop", low, {50, 50});
    EXPECT_EQ(HitAt({640, 360}), &onTop->Owner()) << "higher sorting order draws later";
    EXPECT_EQ(HitAt({640 + 80, 360}), &b->Owner());
    EXPECT_EQ(HitAt({640 - 140, 360}), &child->Owner());
    // At (500, 480) the point is below both the child and B, which leaves A.
    EXPECT_EQ(HitAt({640 - 140, 360 + 120}), &a->Owner());
    // A nested canvas with its own sorting goes over everything of lower order.
    auto* popup = MakeRect("Popup", &a->Owner(), {60, 60}, {80, 0});
    auto* nested = popup->Owner().AddComponent<engine::Canvas>();
    // As a plain child of A the popup would be drawn under B, A's later sibling. Its own order of
    // 20 lifts it over B and also over the other canvas with order 10.
    nested->overrideSorting = true;
    nested->sortingOrder = 20;
    popup->Owner().AddComponent<Image>();
    EXPECT_EQ(HitAt({640 + 80, 360}), &popup->Owner());
    EXPECT_EQ(&UILayout::Elements().back().graphic->Owner(), &popup->Owner());
    popup->Owner().SetActive(false);
    EXPECT_EQ(HitAt({640 + 80, 360}), &b->Owner());
}

TEST_F(UILayoutTest, RectMasksClipHitsAndDrawing) {
    auto* canvasObj = MakeCanvas();
    auto* view = MakeRect("View", canvasObj, {200, 100});
    view->Owner().AddComponent<engine::RectMask2D>();
    auto* content = MakeWidget<Image>("Content", &view->Owner(), {600, 100});
    EXPECT_EQ(HitAt({640 + 90, 360}), &content->Owner());
    // The content spans x 340 to 940, so 790 is on the image itself; the mask, which ends at 740,
    // is what rejects the hit.
    EXPECT_EQ(HitAt({640 + 150, 360}), nullptr) << "outside the mask";
    const auto& e = UILayout::Elements().back();
    ASSERT_TRUE(e.clipped);
    // The clip is the mask's rectangle in screen pixels, not the content's.
    ExpectRect(e.clip, 540, 310, 200, 100);
}

TEST_F(UILayoutTest, LayoutGroupsPlaceChildrenWithPaddingAndSpacing) {
    auto* canvasObj = MakeCanvas();
    auto* row = MakeRect("Row", canvasObj, {500, 100}, {0, 0}, {0, 1}, {0, 1}, {0, 1});
    auto* h = row->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* a = MakeRect("A", &row->Owner(), {100, 40});
    auto* b = MakeRect("B", &row->Owner(), {50, 90});
    auto* skipped = MakeRect("Hidden", &row->Owner(), {70, 70});
    skipped->Owner().SetActive(false);
    auto* c = MakeRect("C", &row->Owner(), {60, 60});
    UILayout::Update();
    // Canvas top-left is (0, 720) in canvas units from the bottom; screen y runs down.
    ExpectRect(a->ScreenBounds(), 10, 30, 100, 40);
    ExpectRect(b->ScreenBounds(), 130, 5, 50, 90);
    // B ends at 130 + 50 = 180, and the spacing of 20 puts C at 200. The inactive child takes
    // neither width nor spacing.
    ExpectRect(c->ScreenBounds(), 200, 20, 60, 60);
    // Adds up to 270×100: widths are summed with spacing and padding, while the height comes from
    // the tallest child, 90, plus padding.
    EXPECT_EQ(h->PreferredSize(), (Vector2{10 + 100 + 20 + 50 + 20 + 60 + 10, 5 + 90 + 5}));

    // A column that sizes its children: widths fill, heights expand to share the space.
    auto* column = MakeRect("Column", canvasObj, {200, 300}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
    auto* v = column->Owner().AddComponent<engine::VerticalLayoutGroup>();
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandWidth = v->childForceExpandHeight = true;
    v->spacing = 10;
    auto* x = MakeRect("X", &column->Owner(), {10, 50});
    auto* y = MakeRect("Y", &column->Owner(), {10, 50});
    UILayout::Update();
    // The spacing leaves 300 - 10 = 290 to share, so each child is 145 high and the second starts
    // at 155. The children's own sizes of 10×50 are overridden.
    ExpectRect(x->ScreenBounds(), 1080, 0, 200, 145);
    ExpectRect(y->ScreenBounds(), 1080, 155, 200, 145);

    // A size fitter wraps its layout's content.
    auto* fitted = MakeRect("Fitted", canvasObj, {10, 10});
    auto* fl = fitted->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    fl->spacing = 4;
    auto* fit = fitted->Owner().AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = engine::FitMode::PreferredSize;
    MakeRect("P", &fitted->Owner(), {30, 20});
    MakeRect("Q", &fitted->Owner(), {30, 25});
    UILayout::Update();
    // The width is 30 + 4 + 30 = 64 and the height that of the taller child, 25; the 10×10 given
    // at creation is replaced.
    EXPECT_EQ(fitted->Size(), (Vector2{64, 25}));
}

TEST_F(UILayoutTest, MovingTheTransformFromOutsideMovesTheRectangle) {
    auto* canvasObj = MakeCanvas();
    auto* box = MakeRect("Box", canvasObj, {100, 100}, {10, 0});
    UILayout::Update();
    // The first update writes the anchored position into the transform. With centred anchors and
    // pivot the two are equal.
    EXPECT_EQ(box->Owner().GetTransform().LocalPosition(), (engine::Vector3{10, 0, 0}));
    box->Owner().GetTransform().SetLocalPosition({-50, 30, 0});
    UILayout::Update();
    // The outside move is taken back into anchoredPosition, so the update keeps it rather than
    // putting the box back. The centre lands on screen at (590, 330), and the box starts 50 less
    // each way, at (540, 280).
    EXPECT_EQ(box->anchoredPosition, (Vector2{-50, 30}));
    ExpectRect(box->ScreenBounds(), 640 - 100, 360 - 80, 100, 100);
}

}  // namespace
