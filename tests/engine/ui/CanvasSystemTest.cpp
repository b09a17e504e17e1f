/*
 * Checks the draw list that a frame builds from the canvas hierarchy. Each test builds widgets,
 * runs Frame() and then reads CurrentUIDrawList(), so changes to widgets must come before the
 * frame that is meant to show them. The expected numbers follow from one layout: a quad is 4
 * vertices and 6 indices, and a batch is a run of quads sharing texture and clip.
 */
#include "engine/ui/CanvasSystem.h"

#include "UITestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIDrawList.h"

namespace {

using engine::Color;
using engine::CurrentUIDrawList;
using engine::Image;
using engine::UITexture;
using engine::Vector2;

class CanvasSystemTest : public uitest::UITest {};

TEST_F(CanvasSystemTest, TheDrawListHoldsScreenPixelQuadsInHierarchyOrder) {
    // Set before the canvas is built, so every expected position below carries the scale: the
    // centre is (960, 540), and Back's 200×100 units become 300×150 pixels.
    engine::Screen::Set(1920, 1080);  // canvas units × 1.5
    auto* canvasObj = MakeCanvas();
    auto* back = MakeWidget<Image>("Back", canvasObj, {200, 100});
    back->color = {1, 0, 0, 1};
    auto* front = MakeWidget<Image>("Front", &back->Owner(), {20, 20}, {50, 0});
    front->color = {0, 0, 1, 0.5f};
    Frame();
    const auto& list = CurrentUIDrawList();
    // Two quads, with Back's vertices at 0..3 and Front's at 4..7.
    ASSERT_EQ(list.vertices.size(), 8u);
    ASSERT_EQ(list.indices.size(), 12u);
    // Both plain colour blocks share one white-texture batch, back first.
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture.kind, UITexture::Kind::White);
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.vertices[0].position, (Vector2{960 - 150, 540 + 75})) << "bottom-left, y down";
    EXPECT_EQ(list.vertices[2].position, (Vector2{960 + 150, 540 - 75}));
    EXPECT_EQ(list.vertices[0].color, (Color{1, 0, 0, 1}));
    // Front is a child of Back, 50 units to the right: 75 pixels, less half of its 30-pixel width.
    EXPECT_EQ(list.vertices[4].position, (Vector2{960 + 75 - 15, 540 + 15}));
    EXPECT_EQ(list.vertices[4].color, (Color{0, 0, 1, 0.5f}));
}

TEST_F(CanvasSystemTest, TexturesAndClipsSplitBatchesAndInvisibleWidgetsAreSkipped) {
    auto* canvasObj = MakeCanvas();
    auto* a = MakeWidget<Image>("A", canvasObj, {100, 100});
    // A and B come one after the other with the same sprite, so their quads merge into one batch
    // of 12 indices.
    a->sprite = "Tractor";
    auto* b = MakeWidget<Image>("B", canvasObj, {100, 100});
    b->sprite = "Tractor";
    MakeWidget<Image>("Plain", canvasObj, {10, 10});
    auto* faded = MakeRect("Faded", canvasObj, {10, 10});
    // Zero alpha on the group drops the quad altogether; a transparent quad would raise the white
    // batch to 12 indices.
    faded->Owner().AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    faded->Owner().AddComponent<Image>();
    auto* view = MakeRect("View", canvasObj, {50, 50}, {300, 0});
    view->Owner().AddComponent<engine::RectMask2D>();
    MakeWidget<Image>("Clipped", &view->Owner(), {100, 100});
    // Its centre is 200 units right of the view's, which reaches only 25 units to each side, so no
    // part of it can show.
    MakeWidget<Image>("Outside", &view->Owner(), {10, 10}, {200, 0});  // culled
    Frame();
    const auto& list = CurrentUIDrawList();
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].texture.name, "Tractor");
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture.kind, UITexture::Kind::White);
    EXPECT_EQ(list.batches[1].indexCount, 6u) << "the faded one is not drawn";
    // The clip is in screen pixels measured from the top left: x 915, y 335, 50 wide and high.
    EXPECT_EQ(list.batches[2].clip, (engine::UIClipRect{640 + 300 - 25, 360 - 25, 50, 50}));
    EXPECT_EQ(list.batches[2].indexCount, 6u);
    // Four quads remain: A, B, Plain and Clipped.
    EXPECT_EQ(list.vertices.size(), 4u * 4u);
}

TEST_F(CanvasSystemTest, NoLiveCanvasLeavesTheListEmpty) {
    auto* canvasObj = MakeCanvas();
    MakeWidget<Image>("A", canvasObj, {100, 100});
    Frame();
    // Shows that the list was filled first, so the empty list below must come from the second
    // frame clearing it.
    EXPECT_FALSE(CurrentUIDrawList().vertices.empty());
    canvasObj->SetActive(false);
    Frame();
    EXPECT_TRUE(CurrentUIDrawList().vertices.empty());
    EXPECT_TRUE(CurrentUIDrawList().batches.empty());
}

}  // namespace
