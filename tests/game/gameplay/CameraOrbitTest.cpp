/*
 * Checks the orbiting main camera in the test farm: its starting pose, turning by drag and zooming
 * by wheel. Input is injected as raw pointer and scroll events, with frames run in between, so a
 * drag passes through the same interface handling as a player's. That is what lets one test show
 * that a drag begun on a button leaves the camera alone.
 */
#include "game/gameplay/CameraOrbit.h"

#include "engine/ui/RectTransform.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game {
namespace {

using gameplaytest::TestFarmFixture;

class CameraOrbitTest : public TestFarmFixture {
protected:
    void SetUp() override {
        TestFarmFixture::SetUp();
        Start(1);
        hub->ComeInScene();  // the start help no longer covers the screen
        orbit = At("/Main Camera")->GetComponent<CameraOrbit>();
        Frames(2);
    }
    // A primary-pointer drag from `from`, `dx` pixels to the right over a few frames.
    void Drag(engine::Vector2 from, float dx) {
        // Press, five equal moves and release each get at least one frame. With dx = 100 the
        // pointer moves 20 pixels per frame.
        engine::Input::InjectPointerDown(0, from.x, from.y);
        Frames(1);
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectPointerMove(0, from.x + dx * static_cast<float>(i) / 5.0f, from.y);
            Frames(1);
        }
        engine::Input::InjectPointerUp(0, from.x + dx, from.y);
        Frames(1);
    }
    engine::Vector2 ButtonCentre(const char* path) {
        return At(path)->GetComponent<engine::RectTransform>()->ScreenBounds().Center();
    }

    CameraOrbit* orbit = nullptr;
};

TEST_F(CameraOrbitTest, StartsFromItsOwnPoseAndFollowsTheFarmer) {
    EXPECT_NEAR(orbit->yDeg, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(orbit->currentDistance, 7.0f);
    // The camera orbits a point 1.7 above the farmer's origin, so the distance of 7 is measured
    // from there.
    const engine::Vector3 focus =
        At("/Farmer")->GetTransform().Position() + engine::Vector3{0, 1.7f, 0};
    EXPECT_NEAR(engine::Vector3::Distance(At("/Main Camera")->GetTransform().Position(), focus),
                7.0f, 1e-3f);
}

TEST_F(CameraOrbitTest, ADragInTheWorldTurnsTheCamera) {
    const float before = orbit->xDeg;
    Drag({640, 400}, 100);
    EXPECT_GT(orbit->xDeg, before + 5.0f);
}

TEST_F(CameraOrbitTest, ADragThatStartsOnAButtonDoesNotMoveIt) {
    const float before = orbit->xDeg;
    const float pitch = orbit->yDeg;
    // Where the drag starts decides: most of this path lies off the button, yet neither angle may
    // change.
    Drag(ButtonCentre("/Canvas/Hud/Pause"), -300);  // ends far off the button
    EXPECT_FLOAT_EQ(orbit->xDeg, before);
    EXPECT_FLOAT_EQ(orbit->yDeg, pitch);
}

TEST_F(CameraOrbitTest, WheelZoomsWithinItsLimits) {
    for (int i = 0; i < 200; ++i) {
        engine::Input::InjectScroll(5.0f);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(orbit->desiredDistance, orbit->minDistance);
    // The desired distance must sit exactly on the limit, while the current one may still be on
    // its way there, hence only a lower bound.
    EXPECT_GE(orbit->currentDistance, orbit->minDistance);
}

}  // namespace
}  // namespace game
