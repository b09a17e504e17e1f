#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDrawList.h"

namespace rendertest {

// A small offscreen window with a world and the renderer, for tests that look at pixels.
// llvmpipe draws the same on every machine, but edges and filtering differ by a few
// values between paths, so pixels are compared with a tolerance and away from edges.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        engine::Time::Reset();
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
        engine::MutableUIDrawList().Clear();
        engine::WindowOptions o;
        o.offscreen = true;
        o.width = kWidth;
        o.height = kHeight;
        o.resizable = false;
        std::string error;
        ASSERT_TRUE(window.Open(o, error)) << error;
        world = std::make_unique<engine::World>();
        world->AddSystem(renderer);
    }

    void TearDown() override {
        engine::MutableUIDrawList().Clear();
        if (world) {
            world->RemoveSystem(renderer);
        }
        world.reset();
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
    }

    engine::SceneObject* Object(const char* name, engine::Vector3 position = {}) {
        engine::SceneObject* o = world->ActiveScene().CreateObject(name);
        o->GetTransform().SetPosition(position);
        return o;
    }

    // A camera at `position` looking at `target`, clearing to `background`.
    engine::Camera* AddCamera(engine::Vector3 position, engine::Vector3 target,
                              engine::Color background = {0, 0, 0, 1}) {
        engine::SceneObject* o = Object("Camera", position);
        o->SetTag("MainCamera");
        o->GetTransform().LookAt(target);
        auto* c = o->AddComponent<engine::Camera>();
        c->clearFlags = engine::CameraClearFlags::SolidColor;
        c->backgroundColor = background;
        return c;
    }

    // An orthographic camera 30 m up looking straight down on 20 m around the origin,
    // drawing into the picture "Minimap" (size × size), cleared to black.
    engine::Camera* AddMapCamera(int size) {
        engine::SceneObject* o = Object("MapCamera", {0, 30, 0});
        o->GetTransform().SetEulerAngles({90, 0, 0});
        auto* map = o->AddComponent<engine::Camera>();
        map->orthographic = true;
        map->orthographicSize = 10;
        map->targetTexture = "Minimap";
        map->targetWidth = map->targetHeight = size;
        map->clearFlags = engine::CameraClearFlags::SolidColor;
        map->backgroundColor = {0, 0, 0, 1};
        return map;
    }

    engine::MeshRenderer* AddBox(const char* name, engine::Vector3 position, engine::Color color,
                                 engine::Vector3 size = {1, 1, 1}) {
        engine::SceneObject* o = Object(name, position);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->shape = engine::MeshShape::Box;
        r->size = size;
        auto m = std::make_shared<engine::Material>();
        m->unlit = true;
        m->color = color;
        r->SetSharedMaterial(m);
        return r;
    }

    // Draws a frame and reads it back. With CROPLINE_RENDER_DUMP set to a folder, each
    // picture is also written there (TestName-N.png) for a look by eye.
    engine::ImageData Draw() {
        world->Frame(1.0f / 60.0f);
        engine::ImageData image;
        EXPECT_TRUE(renderer.ReadScreen(image));
        if (const char* dir = std::getenv("CROPLINE_RENDER_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string error;
            image.WritePng(
                std::string(dir) + "/" + info->name() + "-" + std::to_string(++dumped_) + ".png",
                error);
        }
        return image;
    }

    engine::Window window;
    engine::RenderSystem renderer;
    int dumped_ = 0;
    std::unique_ptr<engine::World> world;
};

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.04f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

#define EXPECT_PIXEL(image, x, y, expected)                                                        \
    EXPECT_TRUE(rendertest::Near((image).Pixel(x, y), expected))                                   \
        << "pixel (" << (x) << ", " << (y) << ") is " << rendertest::Describe((image).Pixel(x, y)) \
        << ", expected " << rendertest::Describe(expected)

}  // namespace rendertest
