#include "engine/render/UiPass.h"

#include "engine/render/Texture.h"
#include "engine/ui/UIImageSource.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Color;

namespace {

// The UI's kept layer: what it shows must be what drawing the list in order shows, on the
// very frame the list changes.
class UiPassTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1});  // a red screen under the UI
    }

    // A quad as its own batch; returns the batch's index in the list.
    std::size_t Quad(float x0, float y0, float x1, float y1, Color c,
                     engine::UITexture texture = {}) {
        engine::UIDrawList& ui = engine::MutableUIDrawList();
        auto base = static_cast<std::uint32_t>(ui.vertices.size());
        ui.vertices.push_back({{x0, y0}, {0, 1}, c});
        ui.vertices.push_back({{x1, y0}, {1, 1}, c});
        ui.vertices.push_back({{x1, y1}, {1, 0}, c});
        ui.vertices.push_back({{x0, y1}, {0, 0}, c});
        engine::UIDrawBatch batch;
        batch.texture = std::move(texture);
        batch.firstIndex = static_cast<std::uint32_t>(ui.indices.size());
        batch.indexCount = 6;
        ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        ui.batches.push_back(batch);
        return ui.batches.size() - 1;
    }

    void Recolour(std::size_t batch, Color c) {
        engine::UIDrawList& ui = engine::MutableUIDrawList();
        for (std::uint32_t i = 0; i < 4; ++i) {
            ui.vertices[ui.indices[ui.batches[batch].firstIndex] + i].color = c;
        }
    }

    // Draws until what stayed the same is shown from the layer.
    engine::ImageData Settle() {
        engine::ImageData img;
        for (int i = 0; i <= engine::UiPass::kSettleFrames; ++i) {
            img = Draw();
        }
        return img;
    }

    const engine::RenderFrameStats& Stats() { return renderer.LastFrameStats(); }
};

TEST_F(UiPassTest, TheLayerShowsWhatTheListDrawsAndEveryChangeShowsInTheNextFrame) {
    Quad(10, 10, 70, 50, {1, 1, 1, 0.5f});                          // a half-clear panel
    const std::size_t value = Quad(90, 10, 150, 50, {0, 1, 0, 1});  // a value's text
    Quad(10, 70, 150, 110, {0, 0, 1, 1});                           // a bar
    engine::ImageData direct = Draw();
    EXPECT_EQ(Stats().uiCachedBatches, 0);
    engine::ImageData layered = Settle();
    EXPECT_EQ(Stats().uiCachedBatches, 3);
    EXPECT_EQ(Stats().uiLiveBatches, 0);
    for (auto [x, y] : {std::pair{40, 30}, {5, 5}, {120, 30}, {80, 90}, {155, 115}}) {
        EXPECT_TRUE(rendertest::Near(layered.Pixel(x, y), direct.Pixel(x, y), 0.01f))
            << "(" << x << ", " << y << ") is " << rendertest::Describe(layered.Pixel(x, y))
            << ", drawn directly " << rendertest::Describe(direct.Pixel(x, y));
    }
    EXPECT_PIXEL(layered, 40, 30, Color(1, 0.5f, 0.5f));
    EXPECT_FALSE(Stats().uiLayerRedrawn);

    // A level without the layer draws the whole list, the same picture.
    engine::QualitySettings::SetQualityLevel(0);
    ASSERT_FALSE(engine::QualitySettings::Current().uiLayer);
    engine::ImageData whole = Draw();
    EXPECT_EQ(Stats().uiCachedBatches, 0);
    EXPECT_EQ(Stats().uiLiveBatches, 3);
    EXPECT_PIXEL(whole, 120, 30, Color(0, 1, 0));
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
    Settle();
    EXPECT_EQ(Stats().uiCachedBatches, 3);

    // A changed value, a hidden element, a moved one: each on the frame it happens.
    Recolour(value, {1, 1, 0, 1});
    engine::ImageData img = Draw();
    EXPECT_PIXEL(img, 120, 30, Color(1, 1, 0));
    EXPECT_EQ(Stats().uiLiveBatches, 1);
    img = Settle();
    EXPECT_PIXEL(img, 120, 30, Color(1, 1, 0));
    EXPECT_EQ(Stats().uiCachedBatches, 3);

    engine::MutableUIDrawList().batches.erase(engine::MutableUIDrawList().batches.begin() +
                                              static_cast<std::ptrdiff_t>(value));
    img = Draw();
    EXPECT_PIXEL(img, 120, 30, Color(1, 0, 0));
    EXPECT_PIXEL(img, 80, 90, Color(0, 0, 1));

    for (engine::UIVertex& v : engine::MutableUIDrawList().vertices) {
        v.position.y += v.color.b > 0.5f ? -60.0f : 0.0f;  // the bar moves to the top
    }
    img = Draw();
    EXPECT_PIXEL(img, 120, 30, Color(0, 0, 1));
    EXPECT_PIXEL(img, 80, 90, Color(1, 0, 0));
    img = Settle();
    EXPECT_PIXEL(img, 120, 30, Color(0, 0, 1));
    EXPECT_PIXEL(img, 80, 90, Color(1, 0, 0));

    // Nothing left to show: the screen under it.
    engine::MutableUIDrawList().Clear();
    img = Draw();
    EXPECT_PIXEL(img, 120, 30, Color(1, 0, 0));
}

TEST_F(UiPassTest, WhatChangesEveryFrameKeepsDrawingAndKeepsItsPlaceInTheOrder) {
    // A blinking light under a fixed white frame that overlaps it, and a clock hand that
    // moves each frame beside them.
    const std::size_t light = Quad(20, 20, 80, 80, {0, 1, 0, 1});
    Quad(40, 40, 60, 60, {1, 1, 1, 1});
    const std::size_t hand = Quad(100, 20, 110, 30, {0, 0, 1, 1});
    Settle();
    std::uint64_t redraws = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const Color c = frame % 2 ? Color(0, 1, 0, 1) : Color(1, 1, 0, 1);
        Recolour(light, c);
        engine::UIDrawList& ui = engine::MutableUIDrawList();
        for (std::uint32_t i = 0; i < 4; ++i) {
            ui.vertices[ui.indices[ui.batches[hand].firstIndex] + i].position.y =
                static_cast<float>(20 + 5 * frame + (i >= 2 ? 10 : 0));
        }
        engine::ImageData img = Draw();
        EXPECT_PIXEL(img, 30, 30, c) << "frame " << frame;
        EXPECT_PIXEL(img, 50, 50, Color(1, 1, 1)) << "frame " << frame;  // still on top
        EXPECT_PIXEL(img, 105, 25 + 5 * frame, Color(0, 0, 1)) << "frame " << frame;
        redraws += Stats().uiLayerRedrawn ? 1 : 0;
    }
    // The frame over the light is drawn after it, so it is drawn directly too: all three
    // are live, and the layer is not drawn anew frame after frame.
    EXPECT_EQ(Stats().uiLiveBatches, 3);
    EXPECT_LE(redraws, 1u);
}

TEST_F(UiPassTest, ACamerasPictureStaysLiveUnderAnUnchangedList) {
    AddMapCamera(32)->backgroundColor = {0, 0.6f, 0, 1};
    engine::MeshRenderer* marker = AddBox("Marker", {0, 0.5f, 0}, {0, 0, 1, 1}, {6, 1, 6});
    engine::QualitySettings::SetQualityLevel(2);  // the map redraws every frame
    engine::UITexture picture;
    picture.kind = engine::UITexture::Kind::RenderTarget;
    picture.name = "Minimap";
    Quad(0, 0, 80, 80, Color::White(), picture);
    Quad(90, 0, 150, 20, {1, 1, 1, 1});  // a label beside it
    engine::ImageData img = Settle();
    EXPECT_PIXEL(img, 40, 40, Color(0, 0, 1));
    EXPECT_EQ(Stats().uiCachedBatches, 1);
    marker->Owner().GetTransform().SetPosition({100, 0.5f, 0});
    img = Draw();
    EXPECT_PIXEL(img, 40, 40, Color(0, 0.6f, 0));
    EXPECT_PIXEL(img, 120, 10, Color(1, 1, 1));
}

// A picture from content lets its pixels go once uploaded; hit tests, and a new context
// (at another size, so the UI's layer is made anew as well), still see the picture.
TEST_F(UiPassTest, FreedPixelsStillAnswerHitTestsAndComeBackForANewContext) {
    engine::ImageData file;
    std::string error;
    ASSERT_TRUE(engine::ImageData::Load("Arrow", file, error)) << error;
    auto arrow = engine::Texture::Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    engine::UITexture texture;
    texture.kind = engine::UITexture::Kind::Asset;
    texture.name = "Arrow";
    Quad(16, 16, 80, 80, Color::White(), texture);  // one screen pixel a texel
    Quad(100, 70, 140, 110, {0, 0, 1, 1});
    const engine::ImageData first = Settle();
    EXPECT_FALSE(arrow->HasPixels());
    EXPECT_EQ(arrow->Width(), file.width);

    // Every texel's alpha as the file has it, clear and solid ones alike.
    int clear = 0, solid = 0;
    for (int y = 0; y < file.height; y += 3) {
        for (int x = 0; x < file.width; x += 3) {
            float alpha = -1;
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(file.width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(file.height);
            ASSERT_TRUE(engine::UIImageSource::Alpha("Arrow", u, v, alpha));
            ASSERT_FLOAT_EQ(alpha, file.Pixel(x, y).a) << x << ", " << y;
            clear += alpha < 0.1f;
            solid += alpha > 0.9f;
        }
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(solid, 0);
    EXPECT_FALSE(arrow->HasPixels());  // the hit tests kept a mask, not the picture

    window.Close();
    engine::WindowOptions o;
    o.offscreen = true;
    o.width = kWidth + 40;
    o.height = kHeight + 20;
    o.resizable = false;
    ASSERT_TRUE(window.Open(o, error)) << error;
    engine::ImageData again = Draw();
    ASSERT_EQ(again.width, kWidth + 40);
    EXPECT_EQ(Stats().uiCachedBatches, 0);  // everything new to the new context
    engine::ImageData settled = Settle();
    EXPECT_EQ(Stats().uiCachedBatches, 2);
    for (int y = 16; y < 80; y += 4) {
        for (int x = 16; x < 80; x += 4) {
            EXPECT_TRUE(rendertest::Near(again.Pixel(x, y), first.Pixel(x, y), 0.01f))
                << x << ", " << y;
            EXPECT_TRUE(rendertest::Near(settled.Pixel(x, y), first.Pixel(x, y), 0.01f))
                << x << ", " << y;
        }
    }
    EXPECT_PIXEL(settled, 120, 90, Color(0, 0, 1));
    EXPECT_PIXEL(settled, kWidth + 30, kHeight + 10, Color(1, 0, 0));
    EXPECT_FALSE(arrow->HasPixels());
}

TEST(TexturePixels, OnlyPicturesFromContentLetTheirPixelsGo) {
    engine::ImageData image;
    image.width = 600;
    image.height = 2;
    image.pixels.assign(600 * 2 * 4, 0);
    image.SetPixel(599, 1, {1, 1, 1, 1});
    auto made = engine::Texture::FromImage("Made", image);
    EXPECT_FALSE(made->ReleasePixels());
    EXPECT_TRUE(made->HasPixels());
    auto content = engine::Texture::FromContent("NoSuchFile/Anywhere", image);
    float alpha = -1;
    ASSERT_TRUE(content->AlphaAt(0.999f, 0.9f, alpha));
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    ASSERT_TRUE(content->ReleasePixels());
    EXPECT_EQ(content->Width(), 600);
    // Its file is gone: neither the picture nor a mask can be had again, and it says so.
    EXPECT_FALSE(content->RestorePixels());
    EXPECT_FALSE(content->AlphaAt(0.5f, 0.5f, alpha));
}

}  // namespace
