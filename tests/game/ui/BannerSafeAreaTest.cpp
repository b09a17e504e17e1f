// Every screen the banner strip can be over keeps what matters clear of it: with a banner
// showing at the top centre, no text and no pressable widget of the screen lies under the
// strip, at every supported size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class BannerSafeAreaTest : public FrameworkTest {
protected:
    void TearDown() override {
        engine::SafeArea::Release(banner_);
        engine::Screen::Set(1280, 720);
        FrameworkTest::TearDown();
    }
    // The ad overlay's strip: 728×90 canvas units at the top centre, on a canvas of its own.
    engine::SceneObject* ShowBanner() {
        engine::SceneObject* overlay = Create("TestBannerOverlay");
        overlay->AddComponent<engine::RectTransform>();
        overlay->AddComponent<engine::Canvas>()->overrideSorting = true;
        // Scaled as the ad overlay scales its strip.
        overlay->AddComponent<engine::CanvasScaler>()->screenMatchMode =
            engine::ScreenMatchMode::Expand;
        engine::SceneObject* strip = Create("Strip", overlay);
        auto* rt = strip->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1.0f};
        rt->sizeDelta = {728, 90};
        banner_ = strip->Handle();
        engine::SafeArea::Reserve(banner_);
        return strip;
    }
    engine::ObjectHandle banner_;
};

TEST_F(BannerSafeAreaTest, NoTextOrPressableWidgetLiesUnderTheBanner) {
    const char* screens[] = {"MainMenu",        "LevelSelection",          "Store",
                             "ProductPurchase", "FrameworkLevelSelection", "Gameplay",
                             "GamePlay"};
    const struct {
        int width, height;
    } sizes[] = {{1280, 720}, {960, 540}, {800, 450}, {640, 360}, {1688, 780}};
    UseGameContent();
    for (const char* scene : screens) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            engine::Screen::Set(size.width, size.height);
            engine::ContentError error;
            ASSERT_TRUE(engine::SceneManager::LoadNow(scene, &error)) << error.ToText();
            engine::SceneObject* strip = ShowBanner();
            for (int i = 0; i < 3; ++i) {
                Frame();
                engine::UILayout::Update();
            }
            const engine::RectF band = strip->GetComponent<engine::RectTransform>()->ScreenBounds();
            const float screenArea = static_cast<float>(size.width * size.height);
            for (engine::Graphic* g : world.FindObjectsOfType<engine::Graphic>()) {
                engine::SceneObject& o = g->Owner();
                auto* rt = o.GetComponent<engine::RectTransform>();
                const bool text = o.GetComponent<engine::Text>() != nullptr;
                if (rt == nullptr || (!text && !g->raycastTarget) || g->color.a <= 0.01f) {
                    continue;  // decoration: backdrops, shadows, dimmers
                }
                const engine::RectF r = rt->ScreenBounds();
                if (r.width * r.height > screenArea * 0.5f || r.width <= 0 || r.height <= 0) {
                    continue;  // full-screen panels and shades lie under everything
                }
                const engine::RectF overlap = engine::RectF::Intersect(r, band);
                EXPECT_LE(overlap.width * overlap.height, 1.0f)
                    << o.Path() << " lies under the banner";
            }
            // No two buttons a player can press lie on each other (one inside the other, a
            // close cross on its dialog, is a part of it, not a clash).
            std::vector<engine::Button*> buttons;
            for (engine::Button* b : world.FindObjectsOfType<engine::Button>()) {
                auto* rt = b->Owner().GetComponent<engine::RectTransform>();
                if (rt != nullptr && rt->HasLayout() && b->Owner().Name() != "Strip") {
                    buttons.push_back(b);
                }
            }
            auto within = [](engine::SceneObject* a, engine::SceneObject* b) {
                for (engine::SceneObject* p = a->Parent(); p != nullptr; p = p->Parent()) {
                    if (p == b) {
                        return true;
                    }
                }
                return false;
            };
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    engine::SceneObject* a = &buttons[i]->Owner();
                    engine::SceneObject* b = &buttons[j]->Owner();
                    if (within(a, b) || within(b, a)) {
                        continue;
                    }
                    const engine::RectF o = engine::RectF::Intersect(
                        a->GetComponent<engine::RectTransform>()->ScreenBounds(),
                        b->GetComponent<engine::RectTransform>()->ScreenBounds());
                    EXPECT_LE(o.width * o.height, 1.0f) << a->Path() << " lies on " << b->Path();
                }
            }
            world.Destroy(*strip->Parent());
            engine::SafeArea::Release(banner_);
            Frame();
        }
    }
}

}  // namespace
}  // namespace game
