/*
 * Checks that an animation component passes the farmer's movement on to the figure's animator:
 * speed from the rigid body, the jump flag from the walking controller. The fixture puts the
 * animator on a child object, so the component has to find its target below itself. Tests change a
 * source value, run one frame and read the parameter.
 */
#include "game/gameplay/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/ThirdPersonController.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class AnimationControllerTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        farmer = Make("Farmer");
        body = farmer->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        walker = farmer->AddComponent<ThirdPersonController>();
        engine::SceneObject* figure = Make("Figure", farmer);
        animator = figure->AddComponent<engine::Animator>();
        animator->parameters = {{"Speed", engine::AnimatorParameterType::Float},
                                {"jump", engine::AnimatorParameterType::Bool}};
        animation = farmer->AddComponent<AnimationController>();
    }
    engine::SceneObject* farmer = nullptr;
    engine::Rigidbody* body = nullptr;
    ThirdPersonController* walker = nullptr;
    engine::Animator* animator = nullptr;
    AnimationController* animation = nullptr;
};

TEST_F(AnimationControllerTest, SpeedIsTheGroundSpeedHeldToAWalkWhileCarrying) {
    // Ground speed uses x and z: sqrt(9 + 16) = 5. With the climb included it would be sqrt(41),
    // about 6.4.
    body->SetVelocity({3, 4, 4});  // 5 m/s over the ground, climbing
    Frames(1);
    EXPECT_EQ(animation->target.Get(), animator);
    EXPECT_NEAR(animator->GetFloat("Speed"), 5.0f, 1e-4f);
    animation->BombStatus(true);
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    animation->BombStatus(false);
    Frames(1);
    EXPECT_NEAR(animator->GetFloat("Speed"), 5.0f, 1e-4f);
}

TEST_F(AnimationControllerTest, JumpFollowsThePendingJump) {
    Frames(1);
    EXPECT_FALSE(animator->GetBool("jump"));
    // The flag is set on the walker and not on the animation component, so it reaches the animator
    // through the next frame's update.
    walker->isJumping = true;
    Frames(1);
    EXPECT_TRUE(animator->GetBool("jump"));
}

}  // namespace
}  // namespace game
