/*
 * Draws small scenes with the real renderer and checks the outcome in the pixels read back, in the
 * renderer's statistics and in named off-screen pictures. A test builds its scene with the
 * fixture's helpers, calls Draw and samples the image, often where the camera's own projection
 * says a world point lands. Statistics and pass times describe the latest draw, so they are read
 * before the next one. The quality level, the UI draw list, the texture registry and the frame
 * overlay are reached through static calls and not through the fixture, so tests set the level
 * they depend on and take registered textures and overlay figures away again.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Color;
using engine::Vector3;
using rendertest::RenderFixture;

namespace {

// Adds nothing to the fixture. TEST_F takes the suite's name from the class it is given, so the
// tests report under this name while using RenderFixture's members.
class RenderSystemTest : public RenderFixture {};

TEST_F(RenderSystemTest, DrawsABoxWhereTheCameraProjectsIt) {
    engine::Camera* cam = AddCamera({0, 0, -5}, {0, 0, 0}, {0.1f, 0.2f, 0.3f, 1});
    AddBox("Red", {0, 0, 0}, {1, 0, 0, 1});
    AddBox("Green", {1.5f, 0.8f, 0}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f});
    engine::ImageData img = Draw();
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    EXPECT_PIXEL(img, kWidth / 2, kHeight / 2, Color(1, 0, 0));
    // A pixel near the corner lies outside both boxes, so it must show the camera's clear colour.
    EXPECT_PIXEL(img, 2, 2, Color(0.1f, 0.2f, 0.3f));
    // The camera's own projection says where the green box lands: up and to the right.
    Vector3 p = cam->WorldToScreenPoint({1.5f, 0.8f, 0});
    // Screen y runs downwards, so a box above the middle of the world view has a y below half the
    // height.
    EXPECT_GT(p.x, kWidth / 2.0f);
    EXPECT_LT(p.y, kHeight / 2.0f);
    // z is the distance from the camera: the camera stands at z = -5 and the box at z = 0, which
    // gives 5.
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);
    EXPECT_PIXEL(img, static_cast<int>(p.x), static_cast<int>(p.y), Color(0, 1, 0));
    EXPECT_GT(renderer.LastFrameStats().drawCalls, 0);
}

TEST_F(RenderSystemTest, SunLightsTheGroundAndTheBoxThrowsAShadow) {
    AddCamera({0, 6, -8}, {0, 0, 0});
    engine::Camera::Main()->clearFlags = engine::CameraClearFlags::Skybox;
    engine::SceneObject* sun = Object("Sun");
    sun->GetTransform().SetEulerAngles({50, 90, 0});  // light falls towards +X and down
    sun->AddComponent<engine::Light>()->shadowStrength = 1.0f;
    engine::SceneObject* ground = Object("Ground");
    auto* g = ground->AddComponent<engine::MeshRenderer>();
    g->shape = engine::MeshShape::Plane;
    g->size = {40, 0, 40};
    g->segments = 4;
    auto grey = std::make_shared<engine::Material>();
    grey->color = {0.5f, 0.5f, 0.5f, 1};
    g->SetSharedMaterial(grey);
    // With its centre at y = 1 and a height of 2 the box stands exactly on the ground and covers x
    // from -1 to 1, so both sample points below lie on open ground beside it.
    engine::MeshRenderer* box = AddBox("Box", {0, 1, 0}, {1, 1, 1, 1}, {2, 2, 2});
    box->SharedMaterial()->unlit = false;

    engine::ImageData img = Draw();
    EXPECT_TRUE(renderer.LastFrameStats().shadows);
    // Sky at the top: bluer than it is red.
    Color sky = img.Pixel(kWidth / 2, 2);
    EXPECT_GT(sky.b, sky.r) << rendertest::Describe(sky);
    // Ground on the box's far side from the sun (in its shadow) is darker than ground on
    // its near side.
    engine::Camera* cam = engine::Camera::Main();
    // The light drops at 50 degrees, so the top edge at x = 1, y = 2 throws its shadow 2 /
    // tan(50°), about 1.7, further along +X. The shadow ends near x = 2.7 and x = 1.8 is well
    // inside it, while x = -3 is on the side facing the sun.
    Vector3 shade = cam->WorldToScreenPoint({1.8f, 0, 0});
    Vector3 lit = cam->WorldToScreenPoint({-3, 0, 0});
    Color inShadow = img.Pixel(static_cast<int>(shade.x), static_cast<int>(shade.y));
    Color inSun = img.Pixel(static_cast<int>(lit.x), static_cast<int>(lit.y));
    // The margin of 0.15 keeps rounding or a slight change of shading from counting as a shadow.
    EXPECT_LT(inShadow.g + 0.15f, inSun.g)
        << rendertest::Describe(inShadow) << " vs " << rendertest::Describe(inSun);

    // Without shadows (the Low level) the same spot is lit.
    engine::QualitySettings::SetQualityLevel(0);
    img = Draw();
    EXPECT_FALSE(renderer.LastFrameStats().shadows);
    // The camera has not moved between the two draws, so the screen point worked out for the first
    // image still names the same spot of ground.
    Color unshaded = img.Pixel(static_cast<int>(shade.x), static_cast<int>(shade.y));
    EXPECT_GT(unshaded.g, inShadow.g + 0.15f) << rendertest::Describe(unshaded);
}

// The scene holds something for each pass that must cost time: a light and a ground for the shadow
// pass, a skybox for the sky, a second camera with a target picture for the map pass, and one quad
// for the UI. Taking one of them out would leave its pass with nothing to measure.
TEST_F(RenderSystemTest, EachPassIsTimedApartAndTheOverlayShowsTheFigures) {
    AddCamera({0, 6, -8}, {0, 0, 0});
    engine::Camera::Main()->clearFlags = engine::CameraClearFlags::Skybox;
    Object("Sun")->AddComponent<engine::Light>();
    AddBox("Ground", {0, -0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}, {40, 1, 40});
    engine::SceneObject* mapObject = Object("MapCamera", {0, 30, 0});
    // Turned 90 degrees about x, the camera looks straight down from a height of 30.
    mapObject->GetTransform().SetEulerAngles({90, 0, 0});
    auto* map = mapObject->AddComponent<engine::Camera>();
    map->targetTexture = "Minimap";
    map->targetWidth = map->targetHeight = 32;
    engine::UIDrawList& ui = engine::MutableUIDrawList();
    // The quad covers x 0 to 20 and y 100 to 120, which keeps it out of the top left 80 x 40
    // pixels that are compared for the overlay at the end.
    ui.vertices = {{{0, 100}, {0, 0}, Color::White()},
                   {{20, 100}, {1, 0}, Color::White()},
                   {{20, 120}, {1, 1}, Color::White()},
                   {{0, 120}, {0, 1}, Color::White()}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    engine::UIDrawBatch batch;
    batch.indexCount = 6;
    ui.batches = {batch};

    engine::QualitySettings::SetQualityLevel(1);  // shadows, the scene scaled
    engine::ImageData plain = Draw();
    // The cpu lambda reads through this reference, also after later draws. That works only while
    // LastPassTimes hands out a reference to the renderer's own figures; a returned copy would
    // stay at the values of this first draw.
    const engine::PassTimes& t = renderer.LastPassTimes();
    auto cpu = [&](engine::RenderPass p) { return t.cpuMs[static_cast<std::size_t>(p)]; };
    for (auto p :
         {engine::RenderPass::Prepare, engine::RenderPass::Shadow, engine::RenderPass::MapCamera,
          engine::RenderPass::Scene, engine::RenderPass::Sky, engine::RenderPass::Ui}) {
        EXPECT_GT(cpu(p), 0.0) << engine::RenderPassName(p);
    }
    EXPECT_EQ(cpu(engine::RenderPass::Overlay), 0.0);  // off unless a developer asks
    EXPECT_FALSE(t.gpuValid);                          // no queries unless asked for

    // Asked for, GPU figures arrive a few frames late where the driver can time.
    renderer.SetGpuTiming(true);
    // The loop stops at the first frame with GPU figures and gives up after 12, so a driver that
    // cannot time does not hang the test.
    bool gpu = false;
    for (int i = 0; i < 12 && !gpu; ++i) {
        Draw();
        renderer.Finish();
        gpu = renderer.LastPassTimes().gpuValid;
    }
    // Holds in both cases: where timing works the figures have arrived and GpuTiming reports true,
    // and where the driver has no support both sides are false although timing was asked for.
    EXPECT_EQ(gpu, renderer.GpuTiming());
    renderer.SetGpuTiming(false);
    Draw();
    EXPECT_FALSE(renderer.LastPassTimes().gpuValid);
    engine::QualitySettings::SetQualityLevel(1);
    plain = Draw();
    // Present time is handed in after the draw has ended. It must add to what the frame already
    // recorded, not replace it, hence the comparison with the earlier value plus 1.5.
    const double before = cpu(engine::RenderPass::Present);
    renderer.AddPresentTime(1.5);
    EXPECT_DOUBLE_EQ(
        renderer.LastPassTimes().cpuMs[static_cast<std::size_t>(engine::RenderPass::Present)],
        before + 1.5);

    // Low draws no shadow: its pass costs nothing.
    engine::QualitySettings::SetQualityLevel(0);
    Draw();
    // The comparison with 0.0 is exact because a skipped pass must report no time at all, not
    // merely a small one. A figure left over from the previous level's frame would fail here.
    EXPECT_EQ(renderer.LastPassTimes().cpuMs[static_cast<std::size_t>(engine::RenderPass::Shadow)],
              0.0);

    // With the overlay on, the figures are printed per pass and drawn in the top left.
    engine::FrameStatsOverlay::Reset();
    // The reset comes before switching on, so that the summary rests on the three draws that
    // follow and not on frames gathered earlier.
    engine::FrameStatsOverlay::Enable(true);
    engine::ImageData shown;
    for (int i = 0; i < 3; ++i) {
        shown = Draw();
    }
    engine::FrameStatsOverlay::Enable(false);
    // The overlay is already off here: the summary is made from the figures gathered while it was
    // on, so switching it off must not discard them.
    const std::string summary = engine::FrameStatsOverlay::Summary();
    for (const char* name :
         {"prepare", "shadow", "map camera", "scene", "sky", "UI", "present", "anonymous"}) {
        EXPECT_NE(summary.find(name), std::string::npos) << name << " missing in\n" << summary;
    }
    // Counts the pixels in the top left 80 x 40 that differ from the image without the overlay by
    // more than the tolerance of 0.1. More than 200 of these 3200 must differ.
    int changed = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            changed += rendertest::Near(shown.Pixel(x, y), plain.Pixel(x, y), 0.1f) ? 0 : 1;
        }
    }
    EXPECT_GT(changed, 200);
    engine::FrameStatsOverlay::Reset();
}

TEST_F(RenderSystemTest, ChangingASharedMaterialRepaintsEveryUser) {
    AddCamera({0, 0, -6}, {0, 0, 0});
    engine::MeshRenderer* left = AddBox("Left", {-1.5f, 0, 0}, {1, 1, 1, 1});
    engine::MeshRenderer* right = AddBox("Right", {1.5f, 0, 0}, {1, 1, 1, 1});
    auto shared = std::make_shared<engine::Material>();
    // Unlit, so the colour arrives on screen as it was set and can be compared exactly, without a
    // light in the scene.
    shared->unlit = true;
    shared->color = {0, 0, 1, 1};
    left->SetSharedMaterial(shared);
    right->SetSharedMaterial(shared);
    engine::Camera* cam = engine::Camera::Main();
    // Both points are worked out once and serve all the draws below, since neither the camera nor
    // the boxes move.
    Vector3 l = cam->WorldToScreenPoint({-1.5f, 0, 0}), r = cam->WorldToScreenPoint({1.5f, 0, 0});
    engine::ImageData img = Draw();
    EXPECT_PIXEL(img, static_cast<int>(l.x), static_cast<int>(l.y), Color(0, 0, 1));

    // Orange through the named tint: both boxes change in the next frame.
    shared->color = Color::White();
    // The base colour was set to white first, so only the named tint gives the boxes their colour.
    // Its green is 112 / 255, about 0.439, which the checks round to 0.44.
    shared->SetColor("_TintColor", {1, 0.4392157f, 0, 1});
    img = Draw();
    EXPECT_PIXEL(img, static_cast<int>(l.x), static_cast<int>(l.y), Color(1, 0.44f, 0));
    EXPECT_PIXEL(img, static_cast<int>(r.x), static_cast<int>(r.y), Color(1, 0.44f, 0));

    // A renderer's own copy changes it alone.
    right->MaterialInstance()->SetColor("_TintColor", {0, 1, 0, 1});
    img = Draw();
    EXPECT_PIXEL(img, static_cast<int>(l.x), static_cast<int>(l.y), Color(1, 0.44f, 0));
    EXPECT_PIXEL(img, static_cast<int>(r.x), static_cast<int>(r.y), Color(0, 1, 0));

    // A new main texture reaches the shared users too.
    engine::ImageData checker;
    checker.width = checker.height = 2;
    // Two by two pixels of four bytes each make 16 bytes. The buffer has to have its full size
    // before SetPixel writes into it.
    checker.pixels.assign(16, 255);
    for (int i = 0; i < 4; ++i) {
        checker.SetPixel(i % 2, i / 2, {0.5f, 0, 0.5f, 1});
    }
    auto texture = engine::Texture::FromImage("Purple", checker);
    shared->SetTexture("_MainTex", std::shared_ptr<const engine::Texture>(texture));
    // Drops the orange tint set by name above, so that the texture's purple is not coloured by it.
    shared->colors.clear();
    img = Draw();
    EXPECT_PIXEL(img, static_cast<int>(l.x), static_cast<int>(l.y), Color(0.5f, 0, 0.5f));
}

TEST_F(RenderSystemTest, WorldTextAppearsAndFollowsItsString) {
    AddCamera({0, 0, -4}, {0, 0, 0});
    engine::SceneObject* o = Object("Name");
    auto* text = o->AddComponent<engine::TextMesh>();
    text->text = "Farmer";
    text->lineHeight = 0.8f;
    text->color = {1, 1, 0, 1};
    // Counts the clearly yellow pixels and reports the leftmost and rightmost column they occur
    // in. With none found it returns 0 and leaves minX at kWidth and maxX at -1, so the two
    // columns mean something only when the count is above zero.
    auto count = [&](const engine::ImageData& img, int& minX, int& maxX) {
        int n = 0;
        minX = kWidth;
        maxX = -1;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                Color c = img.Pixel(x, y);
                if (c.r > 0.5f && c.g > 0.5f && c.b < 0.3f) {
                    ++n;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            }
        }
        return n;
    };
    int minX, maxX;
    int lit = count(Draw(), minX, maxX);
    EXPECT_GT(lit, 80);
    // Centred on the object: about as far left of the middle as right of it.
    EXPECT_NEAR(static_cast<float>(minX + maxX) / 2.0f, kWidth / 2.0f, 6.0f);
    // The width must be kept now, because the next count overwrites minX and maxX.
    int narrow = maxX - minX;

    text->text = "Farmer Joe";
    int litLonger = count(Draw(), minX, maxX);
    EXPECT_GT(litLonger, lit);
    EXPECT_GT(maxX - minX, narrow + 10);

    text->text.clear();
    // An empty string must leave no glyphs from the previous text on the screen.
    EXPECT_EQ(count(Draw(), minX, maxX), 0);
}

TEST_F(RenderSystemTest, MapCameraDrawsIntoItsNamedPicture) {
    // The screen camera sees a blue wall; the map camera looks straight down on a
    // green field with a red marker in its middle.
    AddCamera({0, 0, -60}, {0, 0, -100}, {0, 0, 1, 1});
    // The screen camera stands at z = -60 and looks towards z = -100, away from the field, which
    // reaches only 20 units from the origin. So the two cameras share no visible object, and a
    // picture drawn into the wrong target would show up in the checks below.
    AddMapCamera(64);
    AddBox("Field", {0, -0.5f, 0}, {0, 0.6f, 0, 1}, {40, 1, 40});
    AddBox("Marker", {0, 0.5f, 0}, {1, 0, 0, 1}, {4, 1, 4});

    engine::ImageData screen = Draw();
    EXPECT_PIXEL(screen, kWidth / 2, kHeight / 2, Color(0, 0, 1));
    engine::ImageData minimap;
    ASSERT_TRUE(renderer.ReadRenderTarget("Minimap", minimap));
    ASSERT_EQ(minimap.width, 64);
    // The marker reaches 2 units from the middle and the field 20, so the centre pixel shows the
    // marker and the pixels near two opposite corners show bare field.
    EXPECT_PIXEL(minimap, 32, 32, Color(1, 0, 0));
    EXPECT_PIXEL(minimap, 4, 4, Color(0, 0.6f, 0));
    EXPECT_PIXEL(minimap, 60, 60, Color(0, 0.6f, 0));
    // Asking for a name that no camera draws into is answered with false.
    EXPECT_FALSE(renderer.ReadRenderTarget("NoSuchPicture", minimap));

    // The UI shows the picture by name: a quad over the screen's lower left quarter.
    engine::UIDrawList& ui = engine::MutableUIDrawList();
    ui.vertices = {{{0, 60}, {0, 0}, Color::White()},
                   {{80, 60}, {1, 0}, Color::White()},
                   {{80, 120}, {1, 1}, Color::White()},
                   {{0, 120}, {0, 1}, Color::White()}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    engine::UIDrawBatch batch;
    batch.texture.kind = engine::UITexture::Kind::RenderTarget;
    batch.texture.name = "Minimap";
    batch.indexCount = 6;
    ui.batches = {batch};
    screen = Draw();
    // (40, 90) is the middle of the quad and shows the marker, (6, 66) is near its upper left
    // corner and shows the field, and (120, 30) lies outside it and still shows the screen
    // camera's background.
    EXPECT_PIXEL(screen, 40, 90, Color(1, 0, 0));
    EXPECT_PIXEL(screen, 6, 66, Color(0, 0.6f, 0));
    EXPECT_PIXEL(screen, 120, 30, Color(0, 0, 1));
}

TEST_F(RenderSystemTest, MapCamerasRedrawAtTheQualityLevelsRate) {
    AddCamera({0, 0, -60}, {0, 0, -100}, {0, 0, 1, 1});
    AddMapCamera(32);
    AddBox("Field", {0, -0.5f, 0}, {0, 0.6f, 0, 1}, {40, 1, 40});
    engine::MeshRenderer* marker = AddBox("Marker", {0, 0.5f, 0}, {1, 0, 0, 1}, {4, 1, 4});
    auto centre = [&] {
        engine::ImageData m;
        EXPECT_TRUE(renderer.ReadRenderTarget("Minimap", m));
        return m.Pixel(16, 16);
    };
    engine::QualitySettings::SetQualityLevel(0);  // every third frame
    // Read from the settings, so the loop below follows the level's rate if it is changed. The
    // assertion rules out an interval of 1, with which there would be no kept frame to observe.
    const int interval = engine::QualitySettings::Current().targetCameraInterval;
    ASSERT_GT(interval, 1);
    Draw();  // a new picture is drawn at once
    EXPECT_TRUE(rendertest::Near(centre(), Color(1, 0, 0)));
    // At x = 100 the marker is far off the field, so the next redraw of the map must show green in
    // the middle.
    marker->Owner().GetTransform().SetPosition({100, 0.5f, 0});
    // With an interval of 3 the draws for i = 1 and 2 still show the old picture, and the draw
    // after the loop is the third, which renews it.
    for (int i = 1; i < interval; ++i) {
        Draw();
        EXPECT_TRUE(rendertest::Near(centre(), Color(1, 0, 0))) << "frame " << i << " kept";
    }
    Draw();
    EXPECT_TRUE(rendertest::Near(centre(), Color(0, 0.6f, 0))) << rendertest::Describe(centre());

    engine::QualitySettings::SetQualityLevel(2);  // every frame
    marker->Owner().GetTransform().SetPosition({0, 0.5f, 0});
    Draw();
    EXPECT_TRUE(rendertest::Near(centre(), Color(1, 0, 0))) << rendertest::Describe(centre());
}

TEST_F(RenderSystemTest, UiDrawsOnTopWithTexturesAndClipping) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    AddBox("Red", {0, 0, 0}, {1, 0, 0, 1}, {10, 10, 1});
    engine::UIDrawList& ui = engine::MutableUIDrawList();
    // Appends one quad as four vertices and two triangles. Indices count from the start of the
    // whole list, so the second quad, whose base is 4, adds 4, 5, 6, 4, 6, 7; a batch then picks
    // its quad by firstIndex alone.
    auto quad = [&](float x0, float y0, float x1, float y1, Color c) {
        auto base = static_cast<std::uint32_t>(ui.vertices.size());
        ui.vertices.push_back({{x0, y0}, {0, 1}, c});
        ui.vertices.push_back({{x1, y0}, {1, 1}, c});
        ui.vertices.push_back({{x1, y1}, {1, 0}, c});
        ui.vertices.push_back({{x0, y1}, {0, 0}, c});
        ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    // A white panel at half alpha, clipped to its left half.
    quad(10, 10, 70, 50, {1, 1, 1, 0.5f});
    engine::UIDrawBatch panel;
    panel.indexCount = 6;
    // The clip is a position and a size: it runs from x = 10 to 10 + 30 = 40, while the panel goes
    // on to x = 70. So x = 20 is drawn and x = 60 is cut off.
    panel.clip = {10, 10, 30, 40};
    // A coverage-atlas quad: the atlas's one texel is fully covered, so it draws its colour.
    quad(100, 70, 140, 110, {0, 0, 1, 1});
    engine::UIDrawBatch glyph;
    glyph.texture.kind = engine::UITexture::Kind::FontAtlas;
    // The id ties the batch to the entry with the same number in the list's atlases; the two have
    // to agree for the glyph to find its coverage.
    glyph.texture.id = 77;
    glyph.texture.version = 1;
    glyph.firstIndex = 6;
    glyph.indexCount = 6;
    // The atlas entry is given the address of this byte, so the byte has to outlive the draw;
    // static storage sees to that.
    static const std::uint8_t full = 255;
    ui.atlases = {{77, 1, 1, 1, &full}};
    ui.batches = {panel, glyph};

    engine::ImageData img = Draw();
    // White at alpha 0.5 over red gives 0.5 + 0.5 = 1 in red and 0.5 + 0 = 0.5 in green and blue.
    EXPECT_PIXEL(img, 20, 30, Color(1, 0.5f, 0.5f));  // white over red at half alpha
    EXPECT_PIXEL(img, 60, 30, Color(1, 0, 0));        // clipped away
    EXPECT_PIXEL(img, 120, 90, Color(0, 0, 1));
}

TEST_F(RenderSystemTest, UiDrawsRunTimeTexturesByNameOnceRegistered) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    engine::UIDrawList& ui = engine::MutableUIDrawList();
    ui.vertices = {{{40, 30}, {0, 1}, Color::White()},
                   {{120, 30}, {1, 1}, Color::White()},
                   {{120, 90}, {1, 0}, Color::White()},
                   {{40, 90}, {0, 0}, Color::White()}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    engine::UIDrawBatch batch;
    batch.texture.kind = engine::UITexture::Kind::Asset;
    // The batch knows the texture only by its name. The draw list stays the same through the whole
    // test, so each change of colour below comes from what the registry holds under that name.
    batch.texture.name = "Downloaded/Icon";
    batch.indexCount = 6;
    ui.batches = {batch};
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        engine::ImageData img;
        img.width = img.height = 2;
        for (int i = 0; i < 4; ++i) {
            img.pixels.insert(img.pixels.end(), {r, g, b, 255});
        }
        return img;
    };

    // Drawn before the picture exists: the quad's own colour.
    engine::ImageData img = Draw();
    EXPECT_PIXEL(img, 80, 60, Color(1, 1, 1));
    auto icon = engine::Texture::FromImage("Downloaded/Icon", solid(255, 0, 0));
    icon->repeat = false;
    ASSERT_TRUE(engine::Texture::Register(icon));
    img = Draw();
    EXPECT_PIXEL(img, 80, 60, Color(1, 0, 0));
    // New pixels in the same texture (the next icon of a rotation) show on the next frame.
    icon->SetImage(solid(0, 255, 0));
    img = Draw();
    EXPECT_PIXEL(img, 80, 60, Color(0, 1, 0));
    // Another texture registered under the name takes its place.
    ASSERT_TRUE(
        engine::Texture::Register(engine::Texture::FromImage("Downloaded/Icon", solid(0, 0, 255))));
    img = Draw();
    EXPECT_PIXEL(img, 80, 60, Color(0, 0, 1));
    EXPECT_PIXEL(img, 10, 10, Color(0, 0, 0));
    // The registry outlasts the test, so the name is taken out again and cannot turn up in a later
    // one.
    engine::Texture::Unregister("Downloaded/Icon");
}

// A picture's first row is its top: drawn on a UI quad whose upper edge has v = 1 (as
// widgets lay out v, upwards like layout y), the top row shows at the top of the screen.
TEST_F(RenderSystemTest, UiPicturesShowTheirTopRowAtTheTop) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    engine::ImageData picture;
    picture.width = 1;
    picture.height = 2;
    picture.pixels = {255, 0, 0, 255, 0, 0, 255, 255};  // row 0 red (top), row 1 blue
    auto texture = engine::Texture::FromImage("Test/TopRed", picture);
    // With wrapping on, linear filtering near the upper or lower edge would blend in the opposite
    // row, and the samples below would not be pure colours.
    texture->repeat = false;
    ASSERT_TRUE(engine::Texture::Register(texture));
    engine::UIDrawList& ui = engine::MutableUIDrawList();
    ui.vertices = {{{40, 20}, {0, 1}, Color::White()},
                   {{120, 20}, {1, 1}, Color::White()},
                   {{120, 100}, {1, 0}, Color::White()},
                   {{40, 100}, {0, 0}, Color::White()}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    engine::UIDrawBatch batch;
    batch.texture.kind = engine::UITexture::Kind::Asset;
    batch.texture.name = "Test/TopRed";
    batch.indexCount = 6;
    ui.batches = {batch};
    engine::ImageData img = Draw();
    // The quad runs from y = 20 to 100 and the two rows meet at 60. The samples at 30 and 90 lie
    // closer to the outer edges than the row centres at 40 and 80, away from any blend of red and
    // blue.
    EXPECT_PIXEL(img, 80, 30, Color(1, 0, 0));  // screen y runs down: 30 is near the top
    EXPECT_PIXEL(img, 80, 90, Color(0, 0, 1));
    engine::Texture::Unregister("Test/TopRed");
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndOnlyWhileEnabled) {
    engine::Camera* back = AddCamera({0, 0, -5}, {0, 0, 0}, {0, 1, 0, 1});
    engine::SceneObject* frontObject = Object("Front", {0, 0, -5});
    auto* front = frontObject->AddComponent<engine::Camera>();
    front->clearFlags = engine::CameraClearFlags::SolidColor;
    front->backgroundColor = {1, 0, 1, 1};
    // The camera with the higher depth draws later, so this one covers the right half of the
    // screen over the other camera, which has depth 1. Its clear must stay within its viewport:
    // the left half has to remain green.
    front->depth = 5;
    front->viewportPosition = {0.5f, 0};
    front->viewportSize = {0.5f, 1};
    back->depth = 1;
    engine::ImageData img = Draw();
    EXPECT_PIXEL(img, 20, 60, Color(0, 1, 0));
    EXPECT_PIXEL(img, 140, 60, Color(1, 0, 1));
    front->SetEnabled(false);
    img = Draw();
    // With the front camera off, the back camera's picture fills the right half as well.
    EXPECT_PIXEL(img, 140, 60, Color(0, 1, 0));
    back->SetEnabled(false);
    img = Draw();
    EXPECT_PIXEL(img, 140, 60, Color(0, 0, 0));  // no camera: black
}

// Follows one merged batch through its life: built once, then patched in place for props that
// move, hide or change tint, and merged anew only when a mesh changes or too many places stand
// empty. The counters tell these cases apart, while the pixels prove that the picture is right in
// each.
TEST_F(RenderSystemTest, StaticPropsMergeAndStillMoveAndHide) {
    // Full scale, so a pixel shows one prop and no blend of neighbours.
    engine::QualitySettings::SetQualityLevel(2);
    // Every prop in one cell of the batching grid.
    engine::Camera* cam = AddCamera({5, 20, 4.99f}, {5, 0, 5});
    auto shared = std::make_shared<engine::Material>();
    shared->unlit = true;
    shared->color = {1, 1, 1, 1};
    std::vector<engine::MeshRenderer*> props;
    // Prop i stands at x = i % 10 + 0.5 and z = i / 10 + 0.5, so props[11] is at (1.5, 1.5). At a
    // size of 0.5 there is a gap of 0.5 between neighbours, and the top faces lie at y = 0.25.
    for (int i = 0; i < 100; ++i) {
        engine::MeshRenderer* r = AddBox(
            "Prop", {static_cast<float>(i % 10) + 0.5f, 0, static_cast<float>(i / 10) + 0.5f},
            Color::White(), {0.5f, 0.5f, 0.5f});
        r->SetSharedMaterial(shared);
        r->isStatic = true;
        props.push_back(r);
    }
    engine::ImageData img = Draw();
    const auto& stats = renderer.LastFrameStats();
    // All hundred props are static, share one material and stand in one grid cell, so a single
    // batch must hold them.
    EXPECT_EQ(stats.staticBatches, 1);
    EXPECT_LE(stats.drawCalls, 3);
    Vector3 first = cam->WorldToScreenPoint({0.5f, 0.25f, 0.5f});
    EXPECT_PIXEL(img, static_cast<int>(first.x), static_cast<int>(first.y), Color(1, 1, 1));

    // Moving, hiding and tinting props rewrites only their own parts of the batch.
    props[0]->GetTransform().SetPosition({0.5f, -50, 0.5f});
    props[1]->Owner().SetActive(false);
    // This tints the renderer and not the shared material, which would repaint all the props.
    props[2]->color = {1, 0, 0, 1};
    img = Draw();
    EXPECT_EQ(renderer.LastFrameStats().batchRebuilds, 0);
    // Three props changed, one by position, one by visibility and one by tint, so exactly three
    // places in the batch are written.
    EXPECT_EQ(renderer.LastFrameStats().batchSlotWrites, 3);
    // The pixel at the top of the prop standing at (x, z).
    auto expectAt = [&](float x, float z, Color expected) {
        Vector3 p = cam->WorldToScreenPoint({x, 0.25f, z});
        EXPECT_PIXEL(img, static_cast<int>(p.x), static_cast<int>(p.y), expected);
    };
    expectAt(0.5f, 0.5f, Color(0, 0, 0));
    expectAt(1.5f, 0.5f, Color(0, 0, 0));
    expectAt(2.5f, 0.5f, Color(1, 0, 0));
    expectAt(3.5f, 0.5f, Color(1, 1, 1));  // its neighbours untouched
    expectAt(1.5f, 1.5f, Color(1, 1, 1));

    // Nothing changed: nothing is written.
    Draw();
    EXPECT_EQ(renderer.LastFrameStats().batchRebuilds, 0);
    EXPECT_EQ(renderer.LastFrameStats().batchSlotWrites, 0);

    // Shown again and moved back, the props take their old places; a new mesh re-merges.
    props[1]->Owner().SetActive(true);
    props[0]->GetTransform().SetPosition({0.5f, 0, 0.5f});
    img = Draw();
    EXPECT_EQ(renderer.LastFrameStats().batchRebuilds, 0);
    expectAt(0.5f, 0.5f, Color(1, 1, 1));
    expectAt(1.5f, 0.5f, Color(1, 1, 1));
    // A new size changes the prop's mesh and not just its placement, so this time a rebuild is
    // expected where the earlier changes needed none.
    props[3]->size = {0.5f, 0.5f, 0.2f};
    img = Draw();
    EXPECT_EQ(renderer.LastFrameStats().batchRebuilds, 1);
    expectAt(3.5f, 0.5f, Color(1, 1, 1));

    // Once more places are empty than used, the cell is merged anew without them.
    for (int i = 0; i < 60; ++i) {
        props[static_cast<std::size_t>(i)]->Owner().SetActive(false);
    }
    img = Draw();
    EXPECT_EQ(renderer.LastFrameStats().batchRebuilds, 1);
    // (0.5, 5.5) is props[50], the start of the last hidden row, and (0.5, 6.5) is props[60], the
    // first prop still shown.
    expectAt(0.5f, 5.5f, Color(0, 0, 0));
    expectAt(0.5f, 6.5f, Color(1, 1, 1));
    // The 40 remaining boxes have 12 triangles each, 480 in all. A higher number would mean that
    // hidden props still take up room in the batch.
    EXPECT_EQ(renderer.LastFrameStats().triangles, 40u * 12u);
}

TEST_F(RenderSystemTest, FarStaticPropsDrawCoarserButStillShow) {
    engine::Camera* cam = AddCamera({0, 1, -6}, {0, 1, 0}, {0, 0, 1, 1});
    engine::MeshRenderer* ball = AddBox("Ball", {0, 1, 0}, {1, 0, 0, 1}, {4, 4, 4});
    ball->shape = engine::MeshShape::Sphere;
    ball->isStatic = true;
    engine::ImageData img = Draw();
    // Copied by value, since the far draw will replace the statistics it is compared with.
    const std::size_t nearTriangles = renderer.LastFrameStats().triangles;
    EXPECT_EQ(renderer.LastFrameStats().farBatchDraws, 0);
    EXPECT_PIXEL(img, kWidth / 2, kHeight / 2, Color(1, 0, 0));

    // Far off the ball covers a few pixels: its far mesh is drawn, still where it is.
    cam->GetTransform().SetPosition({0, 1, -60});
    img = Draw();
    EXPECT_EQ(renderer.LastFrameStats().farBatchDraws, 1);
    EXPECT_LT(renderer.LastFrameStats().triangles, nearTriangles);
    EXPECT_PIXEL(img, kWidth / 2, kHeight / 2, Color(1, 0, 0));
    // Ten times as far away, the ball appears at about a tenth of its size, so 12 pixels beside
    // the middle is already background. This catches a far mesh drawn too large.
    EXPECT_PIXEL(img, kWidth / 2 + 12, kHeight / 2, Color(0, 0, 1));

    // Back near: the full mesh again, without re-merging.
    cam->GetTransform().SetPosition({0, 1, -6});
    Draw();
    EXPECT_EQ(renderer.LastFrameStats().farBatchDraws, 0);
    EXPECT_EQ(renderer.LastFrameStats().triangles, nearTriangles);
    // Going back to the full mesh only selects it again: both the near and the far mesh have to be
    // kept with the batch for this count to stay at 0.
    EXPECT_EQ(renderer.LastFrameStats().batchRebuilds, 0);
}

TEST_F(RenderSystemTest, SmallMovingPartsShareDrawsAndStillMove) {
    engine::Camera* cam = AddCamera({0, 0, -12}, {0, 0, 0});
    auto paint = std::make_shared<engine::Material>();
    paint->unlit = true;
    std::vector<engine::MeshRenderer*> parts;
    for (int i = 0; i < 20; ++i) {
        engine::MeshRenderer* r =
            AddBox("Part", {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 1.5f, 0},
                   {1, 1, 1, 1}, {0.4f, 0.4f, 0.4f});
        r->SetSharedMaterial(paint);
        r->color = i == 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};  // tints ride on the vertices
        parts.push_back(r);
    }
    engine::ImageData img = Draw();
    // The parts are not marked static, so they are gathered afresh as dynamic geometry. Their
    // differing tints must not split them into several batches.
    EXPECT_EQ(renderer.LastFrameStats().dynamicBatches, 1);
    EXPECT_LE(renderer.LastFrameStats().drawCalls, 2);
    Vector3 first = cam->WorldToScreenPoint({-2, -1.5f, 0});
    EXPECT_PIXEL(img, static_cast<int>(first.x), static_cast<int>(first.y), Color(1, 0, 0));
    // y = 3 is above the top row of the grid, which stands at y = 1.5, so the new place was empty
    // before and the old one must turn black.
    parts[0]->GetTransform().SetPosition({-2, 3, 0});
    img = Draw();
    EXPECT_PIXEL(img, static_cast<int>(first.x), static_cast<int>(first.y), Color(0, 0, 0));
    Vector3 moved = cam->WorldToScreenPoint({-2, 3, 0});
    EXPECT_PIXEL(img, static_cast<int>(moved.x), static_cast<int>(moved.y), Color(1, 0, 0));
}

TEST_F(RenderSystemTest, SpritesParticlesAndTrailsShow) {
    engine::Camera* cam = AddCamera({0, 10, -10}, {0, 0, 0});
    engine::SceneObject* marker = Object("Marker", {-3, 1, 0});
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->billboard = engine::BillboardMode::FaceCamera;
    sprite->size = {2, 2};
    sprite->color = {1, 0, 1, 1};

    engine::SceneObject* burst = Object("Burst", {3, 1, 0});
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    // No steady emission: all 40 particles come from the burst at time 0. Speed 0 keeps them where
    // they are born, and the lifetime of 5 seconds outlasts the 20 frames, a third of a second,
    // that pass before the picture is taken.
    ps->emissionRate = 0;
    ps->bursts = {{0, 40}};
    ps->startSpeed = 0;
    ps->startSize = 1.5f;
    ps->startLifetime = 5;
    ps->startColor = ps->endColor = {0, 1, 1, 1};
    ps->seed = 7;

    engine::SceneObject* plough = Object("Jaw", {-2, 0.01f, -3});
    auto* trail = plough->AddComponent<engine::TrailRenderer>();
    trail->startWidth = trail->endWidth = 1;
    trail->startColor = trail->endColor = {1, 1, 0, 1};
    // Shorter than the 0.2 units the object moves per frame, so no step is too small to lay down a
    // point.
    trail->minVertexDistance = 0.1f;
    trail->MaterialInstance()->unlit = true;

    Draw();
    for (int i = 1; i <= 20; ++i) {
        // Moves in steps of 0.2 from x = -2 to x = 2 along z = -3, passing x = 0 at i = 10. With a
        // width of 1 the trail covers the point (0, 0, -3) sampled below.
        plough->GetTransform().SetPosition({-2.0f + 0.2f * static_cast<float>(i), 0.01f, -3});
        world->Frame(1.0f / 60.0f);
    }
    engine::ImageData img = Draw();
    Vector3 s = cam->WorldToScreenPoint({-3, 1, 0});
    EXPECT_PIXEL(img, static_cast<int>(s.x), static_cast<int>(s.y), Color(1, 0, 1));
    Vector3 p = cam->WorldToScreenPoint({3, 1, 0});
    EXPECT_PIXEL(img, static_cast<int>(p.x), static_cast<int>(p.y), Color(0, 1, 1));
    Vector3 t = cam->WorldToScreenPoint({0, 0, -3});
    EXPECT_PIXEL(img, static_cast<int>(t.x), static_cast<int>(t.y), Color(1, 1, 0));
    EXPECT_GT(trail->PointCount(), 5);
}

TEST_F(RenderSystemTest, LowerRenderScaleStillFillsTheScreen) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
    AddBox("Red", {0, 0, 0}, {1, 0, 0, 1});
    engine::QualitySettings::SetQualityLevel(0);  // Low: 0.6 of the pixels
    ASSERT_LT(engine::QualitySettings::Current().renderScale, 1.0f);
    engine::ImageData img = Draw();
    ASSERT_EQ(img.width, kWidth);
    EXPECT_PIXEL(img, kWidth / 2, kHeight / 2, Color(1, 0, 0));
    EXPECT_PIXEL(img, 2, 2, Color(0, 0, 1));
    // The far corner shows that the smaller picture is stretched over the whole screen; copied
    // without scaling it would not reach this pixel.
    EXPECT_PIXEL(img, kWidth - 3, kHeight - 3, Color(0, 0, 1));
    engine::QualitySettings::SetQualityLevel(2);
    img = Draw();
    EXPECT_PIXEL(img, kWidth / 2, kHeight / 2, Color(1, 0, 0));
}

TEST_F(RenderSystemTest, DrawsTheFarmDemoScene) {
    engine::ContentError error;
    ASSERT_TRUE(engine::SceneManager::LoadNow("FarmDemo", &error)) << error.ToText();
    // Taken after loading, so the check below looks only at what the log receives from the draw
    // itself.
    const std::uint64_t before = engine::Log::LastSequence();
    engine::ImageData img = Draw();
    // The message part is evaluated only when the check fails, which is when Find has returned an
    // entry, so the pointer it reads through is not null then.
    EXPECT_EQ(engine::Log::Find("", true, before), nullptr)
        << engine::Log::Find("", true, before)->text;
    const auto& stats = renderer.LastFrameStats();
    EXPECT_TRUE(stats.shadows);
    EXPECT_EQ(stats.cameras, 2);
    EXPECT_GT(stats.staticBatches, 5);
    // Sky above, grass and crops below.
    Color sky = img.Pixel(kWidth / 2, 3);
    EXPECT_GT(sky.b, sky.r) << rendertest::Describe(sky);
    Color ground = img.Pixel(10, kHeight - 4);
    EXPECT_GT(ground.g, ground.b) << rendertest::Describe(ground);
    engine::ImageData minimap;
    EXPECT_TRUE(renderer.ReadRenderTarget("Minimap", minimap));
}

}  // namespace
