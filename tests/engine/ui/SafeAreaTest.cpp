/*
 * Checks that screen content keeps clear of a reserved banner strip and of device insets, and
 * takes the space back when they go. The fixture reserves the banner by its handle and builds a
 * stretched panel and a corner rectangle that each carry a SafeArea. After a change of size,
 * visibility or insets a test calls Settle before it measures. Reservations and insets are set
 * through static calls, so they are undone at the end rather than left for the next test.
 */
#include "engine/ui/SafeArea.h"

#include "UITestKit.h"
#include "engine/ui/UILayout.h"

namespace {

using engine::RectF;
using engine::SafeArea;
using engine::Vector2;

// A banner strip (728×90 canvas units at the top centre, on a canvas of its own) reserved
// while it shows, and a screen whose panel and top bar keep clear of it, at several sizes.
class SafeAreaTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* overlay = MakeCanvas("Overlay");
        banner = MakeRect("Banner", overlay, {728, 90}, {0, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
        SafeArea::Reserve(banner->Owner().Handle());
        auto* screen = MakeCanvas();
        panel = MakeRect("Panel", screen, {0, 0}, {0, 0}, {0, 0}, {1, 1});
        panel->Owner().AddComponent<SafeArea>();
        title = MakeRect("Title", &panel->Owner(), {820, 56}, {0, -14}, {0.5f, 1}, {0.5f, 1},
                         {0.5f, 1});
        footer = MakeRect("Footer", &panel->Owner(), {300, 60}, {0, 20}, {0.5f, 0}, {0.5f, 0},
                          {0.5f, 0});
        // A child of the screen, not of the panel, so it needs a SafeArea of its own to move down.
        coins = MakeRect("Coins", screen, {200, 44}, {-20, -14}, {1, 1}, {1, 1}, {1, 1});
        coins->Owner().AddComponent<SafeArea>();
    }
    void TearDown() override {
        // Released while the banner still exists, since its handle is needed and the base TearDown
        // comes after.
        SafeArea::Release(banner->Owner().Handle());
        UITest::TearDown();
    }
    void Settle() {
        // Several rounds give a new size or inset time to pass through both the frame and the
        // layout before anything is measured.
        for (int i = 0; i < 3; ++i) {
            Frame();
            engine::UILayout::Update();
        }
    }
    engine::RectTransform* banner = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* title = nullptr;
    engine::RectTransform* footer = nullptr;
    engine::RectTransform* coins = nullptr;
};

// The sizes mix 16:9 screens with a wider and an upright one. Offsets are in canvas units and
// bounds in pixels, so the footer's 20 units are scaled by the panel's pixel width over its canvas
// width; at a scale of 0.5 they would be 10 pixels.
TEST_F(SafeAreaTest, ScreensKeepClearOfTheBannerWhileItShowsAtEverySize) {
    const struct {
        int width, height;
    } sizes[] = {{1280, 720}, {960, 540}, {800, 450}, {640, 360}, {1688, 780}, {405, 720}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::Set(size.width, size.height);
        // The previous round left the banner hidden.
        banner->Owner().SetActive(true);
        Settle();
        // Screen bounds run downwards from the top, so YMax is the strip's lower edge and has to
        // equal the inset.
        const RectF strip = banner->ScreenBounds();
        EXPECT_NEAR(SafeArea::TopInset(), strip.YMax(), 0.5f);
        for (auto* rt : {title, coins}) {
            const RectF r = rt->ScreenBounds();
            EXPECT_GE(r.y, strip.YMax() - 0.5f) << rt->Owner().Name() << " under the banner";
        }
        // The bottom edge has not moved: the footer sits where it always does.
        EXPECT_NEAR(footer->ScreenBounds().YMax(),
                    static_cast<float>(size.height) -
                        20.0f * (panel->ScreenBounds().width / panel->Rect().width),
                    1.0f);

        // With the banner gone the screen takes its full height back.
        banner->Owner().SetActive(false);
        Settle();
        EXPECT_EQ(SafeArea::TopInset(), 0.0f);
        EXPECT_LT(title->ScreenBounds().y, strip.YMax() - 1.0f);
        EXPECT_NEAR(panel->ScreenBounds().height, static_cast<float>(size.height), 0.5f);
    }
}

TEST_F(SafeAreaTest, DeviceInsetsKeepNotchesFreeAtBothEdges) {
    // With the banner hidden, the device insets alone move the panel: on a 720 pixel high screen,
    // 30 and 20 leave it from 30 to 700.
    banner->Owner().SetActive(false);
    SafeArea::SetDeviceInsets(30, 20);
    Settle();
    const RectF p = panel->ScreenBounds();
    EXPECT_NEAR(p.y, 30.0f, 0.5f);
    EXPECT_NEAR(p.YMax(), 700.0f, 0.5f);
    SafeArea::SetDeviceInsets(0, 0);
}

}  // namespace
