/*
 * Checks how a pair of on-screen steering arrows ramps a steering value and passes it to the
 * shared StandardInput. Holding an arrow moves its own value towards its DestinValue, and letting
 * go brings the value back to zero. The two arrows hold handles to each other, because a press on
 * one cancels the other and a release copies the falling value across. The tests call the button
 * methods directly, run fixed steps and compare both arrows with steerInput.
 */
#include "game/gameplay/ArrowControl.h"

#include "engine/vehicles/StandardInput.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class ArrowControlTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        engine::SceneObject* inputObject = Make("VehiclesController");
        input = inputObject->AddComponent<engine::StandardInput>();
        // With device reading off, the steerInput values the tests expect come from the arrows and
        // from the tests' own writes.
        input->readDevices = false;
        left = Make("SteerLeft")->AddComponent<ArrowControl>();
        right = Make("SteerRight")->AddComponent<ArrowControl>();
        left->DestinValue = -1.0f;
        right->DestinValue = 1.0f;
        for (ArrowControl* a : {left, right}) {
            a->InputController = inputObject->Handle();
        }
        // The links hold the owning scene objects, not the components, so both objects must exist
        // before either link is set.
        left->TheOtherArrow = right->Owner().Handle();
        right->TheOtherArrow = left->Owner().Handle();
    }
    // Physics steps of 0.02 s.
    void Steps(int n) { Frames(n, engine::Time::FixedDeltaTime()); }

    engine::StandardInput* input = nullptr;
    ArrowControl* left = nullptr;
    ArrowControl* right = nullptr;
};

TEST_F(ArrowControlTest, HoldingRampsAtOneUnitPerSecondUpToTheTarget) {
    right->ButtonPressed();
    // 25 steps of 0.02 s make 0.5 s, so the value is 0.5; the next 50 would bring it to 1.5, and
    // the target holds it at 1.
    Steps(25);
    EXPECT_NEAR(right->value, 0.5f, 1e-4f);
    EXPECT_NEAR(input->steerInput, 0.5f, 1e-4f);
    Steps(50);
    EXPECT_FLOAT_EQ(right->value, 1.0f);
    left->ButtonPressed();  // takes over from the right button
    EXPECT_FALSE(right->Pressed);
    EXPECT_FALSE(right->RecentReleased);
    Steps(10);
    EXPECT_NEAR(left->value, -0.2f, 1e-4f);  // its own value started at 0
    EXPECT_NEAR(input->steerInput, -0.2f, 1e-4f);
}

TEST_F(ArrowControlTest, ReleaseReturnsAtOneAndAHalfUnitsPerSecondAndSyncsTheOther) {
    right->value = 1.0f;
    right->ButtonReleased();
    Steps(20);  // 0.4 s
    EXPECT_NEAR(right->value, 0.4f, 1e-4f);
    EXPECT_NEAR(left->value, 0.4f, 1e-4f);
    EXPECT_NEAR(input->steerInput, 0.4f, 1e-4f);
    // Another 0.4 s would take off 0.6 from the remaining 0.4, so this also checks that the return
    // stops at zero instead of crossing it.
    Steps(20);
    EXPECT_EQ(right->value, 0.0f);
    EXPECT_FALSE(right->RecentReleased);
    EXPECT_EQ(input->steerInput, 0.0f);
}

TEST_F(ArrowControlTest, ReleaseNearTheMiddleSnapsToZeroAtOnce) {
    struct Case {
        float released;
        bool snapsAtOnce;
    };
    // One step takes off 0.03, so 0.05 would still leave 0.02 without the snap, while 0.07 has to
    // survive the first step.
    const Case cases[] = {{0.03f, true},  {-0.03f, true}, {0.05f, true},
                          {-0.05f, true}, {0.07f, false}, {-0.07f, false}};
    for (const Case& c : cases) {
        left->value = c.released;
        left->ButtonReleased();
        Steps(1);
        EXPECT_EQ(left->value == 0.0f, c.snapsAtOnce) << c.released;
        EXPECT_EQ(input->steerInput, left->value) << c.released;
        left->DisableAll();
    }
}

TEST_F(ArrowControlTest, IdleButtonsWriteNothing) {
    input->steerInput = 0.7f;  // another writer
    Steps(5);
    EXPECT_FLOAT_EQ(input->steerInput, 0.7f);
}

}  // namespace
}  // namespace game
