#include "game/gameplay/CamSmoothFollow.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class CamSmoothFollowTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        world.AddSystem(input);
        target = Make("Tractor");
        camera = Make("MapCamera");
        follow = camera->AddComponent<CamSmoothFollow>();
        follow->SetTarget(target);
    }
    void TearDown() override {
        world.RemoveSystem(input);
        GameplayFixture::TearDown();
    }
    engine::InputSystem input;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* camera = nullptr;
    CamSmoothFollow* follow = nullptr;
};

TEST_F(CamSmoothFollowTest, TrailsBehindTheDirectionOfTravel) {
    // The target faces +Z but drives along +X at 10 m/s: the camera swings behind the travel.
    for (int i = 0; i < 600; ++i) {
        target->GetTransform().Translate({10.0f * gameplaytest::kFrame, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(follow->wantedRotationAngle, 90.0f, 0.5f);
    const engine::Vector3 offset =
        camera->GetTransform().Position() - target->GetTransform().Position();
    EXPECT_NEAR(offset.x, -10.0f, 0.5f);  // 10 behind, lagging a little
    EXPECT_NEAR(offset.y, 5.0f, 0.01f);
    EXPECT_NEAR(offset.z, 0.0f, 0.1f);
    // And it looks at the point above the target.
    const engine::Vector3 look = camera->GetTransform().Forward();
    EXPECT_GT(look.x, 0.8f);
    EXPECT_LT(look.y, 0.0f);
}

TEST_F(CamSmoothFollowTest, StandingTargetKeepsItsFacingAndSetTargetSwitches) {
    target->GetTransform().SetEulerAngles({0, 180, 0});
    Frames(300);
    EXPECT_NEAR(follow->wantedRotationAngle, 180.0f, 0.01f);
    EXPECT_NEAR(camera->GetTransform().Position().z, 10.0f, 0.05f);  // behind a target facing -Z
    engine::SceneObject* farmer = Make("Farmer");
    camera->SendMessage("SetTarget", farmer->Handle());
    EXPECT_EQ(follow->target.Get(), farmer);
}

}  // namespace
}  // namespace game
