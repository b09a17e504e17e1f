// The effects as a player sees them: a frame drawn offscreen, probed where each effect
// should have changed the picture.
#include <gtest/gtest.h>

#include "../../render/RenderTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/effects/Outline.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/effects/SoftShadow.h"
#include "engine/ui/effects/UIGradient.h"
#include "engine/ui/effects/UIShiny.h"

namespace {

using engine::Color;

class EffectsRenderTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (HasFailure()) {
            return;
        }
        world->AddSystem(canvasSystem);
        AddCamera({0, 0, -5}, {0, 0, 0}, kBackground);
        canvas = Object("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        if (world) {
            world->RemoveSystem(canvasSystem);
        }
        RenderFixture::TearDown();
    }

    // A plain image centred on screen pixel (x, y) (y down), `w`×`h` pixels.
    engine::Image* Box(const char* name, float x, float y, float w, float h, Color color) {
        engine::SceneObject* o = world->ActiveScene().CreateObject(name, canvas);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {w, h};
        rt->anchoredPosition = {x - kWidth * 0.5f, kHeight * 0.5f - y};
        auto* image = o->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    engine::ImageData Picture() {
        Draw();  // the canvas builds the list after the renderer has drawn the frame before
        return Draw();
    }

    static constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};
    engine::CanvasSystem canvasSystem;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(EffectsRenderTest, EveryEffectChangesWhatIsDrawn) {
    const Color white{1, 1, 1, 1}, grey{0.4f, 0.4f, 0.4f, 1};
    auto* outlined = Box("Outlined", 25, 30, 30, 30, white);
    auto* outline = outlined->Owner().AddComponent<engine::Outline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {4, 4};
    auto* shadowed = Box("Shadowed", 75, 30, 30, 30, white);
    auto* shadow = shadowed->Owner().AddComponent<engine::Shadow>();
    shadow->effectColor = {0, 0, 1, 1};
    shadow->effectDistance = {6, -6};
    auto* graded = Box("Graded", 128, 30, 40, 30, white);
    auto* gradient = graded->Owner().AddComponent<engine::UIGradient>();
    gradient->color1 = {1, 0, 0, 1};
    gradient->color2 = {0, 0, 1, 1};
    auto* shone = Box("Shone", 40, 90, 60, 30, grey);
    auto* shine = shone->Owner().AddComponent<engine::UIShiny>();
    shine->play = false;
    shine->rotation = 0;
    shine->width = 0.3f;
    shine->softness = 0.2f;
    auto* soft = Box("Soft", 120, 85, 30, 20, white);
    auto* softShadow = soft->Owner().AddComponent<engine::SoftShadow>();
    softShadow->size = 10;
    softShadow->offsetDistance = 5;
    softShadow->color = {0, 0, 0, 0.8f};

    engine::ImageData image = Picture();
    // Outline: red just beyond every edge, the image white inside.
    EXPECT_PIXEL(image, 25, 30, white);
    EXPECT_PIXEL(image, 25 - 17, 30, (Color{1, 0, 0, 1}));
    EXPECT_PIXEL(image, 25, 30 + 17, (Color{1, 0, 0, 1}));
    // Shadow: blue below and to the right only.
    EXPECT_PIXEL(image, 75 + 18, 30 + 18, (Color{0, 0, 1, 1}));
    EXPECT_PIXEL(image, 75 - 18, 30 - 18, kBackground);
    // Gradient: red on the left, blue on the right.
    const Color left = image.Pixel(128 - 17, 30), right = image.Pixel(128 + 17, 30);
    EXPECT_GT(left.r, 0.8f);
    EXPECT_LT(left.b, 0.2f);
    EXPECT_GT(right.b, 0.8f);
    EXPECT_LT(right.r, 0.2f);
    // Shine: a bright band down the middle of the grey image.
    EXPECT_GT(image.Pixel(40, 90).r, 0.6f);
    EXPECT_PIXEL(image, 40 - 25, 90, grey);
    // Soft shadow: the ground below the image darkened, fading away from it.
    const float near = image.Pixel(120, 85 + 12).r, far = image.Pixel(120, 85 + 22).r;
    EXPECT_LT(near, 0.35f);
    EXPECT_LT(near, far);
    EXPECT_PIXEL(image, 120, 85 - 20, kBackground);

    // Without the effects the same places show the plain images on the background.
    outline->SetEnabled(false);
    shadow->SetEnabled(false);
    gradient->SetEnabled(false);
    shine->SetEnabled(false);
    softShadow->SetEnabled(false);
    image = Picture();
    EXPECT_PIXEL(image, 25 - 17, 30, kBackground);
    EXPECT_PIXEL(image, 75 + 18, 30 + 18, kBackground);
    EXPECT_PIXEL(image, 128 - 17, 30, white);
    EXPECT_PIXEL(image, 40, 90, grey);
    EXPECT_PIXEL(image, 120, 85 + 12, kBackground);
}

}  // namespace
