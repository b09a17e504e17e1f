/*
 * Checks the conversions between world and screen, the pixel area and aspect of a camera, and the
 * choice of the main camera. Each test adds cameras to its own World and works against a screen of
 * 800 x 600. The screen size is shared by the whole process, so the fixture sets it before each
 * test and puts 1280 x 720 back afterwards.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::Set(800, 600); }
    void TearDown() override { engine::Screen::Set(1280, 720); }
    engine::Camera* Add(const char* name, const char* tag = "Untagged") {
        engine::SceneObject* o = world.ActiveScene().CreateObject(name);
        o->SetTag(tag);
        return o->AddComponent<engine::Camera>();
    }
    engine::World world;
};

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    engine::Camera* cam = Add("Cam");
    cam->GetTransform().SetPosition({0, 5, -10});
    cam->GetTransform().LookAt({0, 0, 0});
    // The point looked at lands in the middle of the screen, at 400, 300. Its z is the distance
    // from the camera: 5 up and 10 back give the root of 25 + 100, about 11.18.
    engine::Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 400, 1e-2f);
    EXPECT_NEAR(s.y, 300, 1e-2f);
    EXPECT_NEAR(s.z, std::sqrt(125.0f), 1e-3f);
    // Up in the world is up the screen (smaller y, from the top).
    EXPECT_LT(cam->WorldToScreenPoint({0, 1, 0}).y, 300);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 400);
    engine::Vector3 p{2, 1, 3};
    engine::Vector3 sp = cam->WorldToScreenPoint(p);
    engine::Ray ray = cam->ScreenPointToRay({sp.x, sp.y});
    // A dot product near 1 between two unit vectors means the same direction, so the ray through
    // the projected point must pass through the point itself.
    engine::Vector3 toP = (p - ray.origin).Normalized();
    EXPECT_NEAR(engine::Vector3::Dot(toP, ray.direction), 1.0f, 1e-4f);
    // Works only because sp keeps its z: x and y alone name a whole ray, and the depth picks the
    // point on it.
    engine::Vector3 back = cam->ScreenToWorldPoint(sp);
    EXPECT_NEAR((back - p).Length(), 0, 1e-2f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 5, -20}).z, 0);  // behind the camera
}

TEST_F(CameraTest, ViewportsAndTargetsHaveTheirOwnPixels) {
    engine::Camera* cam = Add("Cam");
    // Position and size are fractions of the screen: x is 0.5 * 800 = 400, the width is 400 and
    // the height 0.5 * 600 = 300, which gives the aspect of 4/3 below.
    cam->viewportPosition = {0.5f, 0};
    cam->viewportSize = {0.5f, 0.5f};
    int x, y, w, h;
    cam->PixelRect(x, y, w, h);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_FLOAT_EQ(cam->Aspect(), 4.0f / 3.0f);
    // With a target the aspect follows the target's size, 256 / 128 = 2, and no longer the
    // screen's 4/3.
    cam->targetTexture = "Minimap";
    cam->targetWidth = 256;
    cam->targetHeight = 128;
    cam->viewportPosition = {0, 0};
    cam->viewportSize = {1, 1};
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedScreenCamera) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    engine::Camera* first = Add("First");
    EXPECT_EQ(engine::Camera::Main(), first);
    engine::Camera* map = Add("Map", "MainCamera");
    map->targetTexture = "Minimap";  // draws into a picture: never the main camera
    engine::Camera* tagged = Add("Tagged", "MainCamera");
    EXPECT_EQ(engine::Camera::Main(), tagged);
    tagged->SetEnabled(false);
    // With the tagged camera disabled the choice falls back to the untagged screen camera,
    // although "Map" still carries the tag.
    EXPECT_EQ(engine::Camera::Main(), first);
}

}  // namespace
