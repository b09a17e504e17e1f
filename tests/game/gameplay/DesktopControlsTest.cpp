/*
 * Drives the game through injected keys and checks that each key acts as the on-screen button it
 * stands for, and only while that button is shown. A test puts the farmer beside the tractor, taps
 * E to get in, then reads the farmer's flags, the arrow controls or the tutorial's step index.
 * Injected key state lasts until it is changed, so a key that is held down has to be released
 * again, with a frame run for each change to be seen.
 */
#include "game/gameplay/DesktopControls.h"

#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/FarmerController.h"
#include "game/gameplay/TutorialManager.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game {
namespace {

using engine::KeyCode;
using gameplaytest::TestFarmFixture;

class DesktopControlsTest : public TestFarmFixture {
protected:
    void SetUp() override {
        TestFarmFixture::SetUp();
        Start(1);
        farmer = At("/Farmer")->GetComponent<FarmerController>();
    }
    // The press and the release each get a frame of their own; sent within one frame, the controls
    // could miss the press, and a second tap might not count as new.
    void Tap(KeyCode key) {
        engine::Input::InjectKey(key, true);
        Frames(1);
        engine::Input::InjectKey(key, false);
        Frames(1);
    }
    // The body is made kinematic so that gravity and contacts cannot push the farmer away from the
    // spot during the wait that follows.
    void StandByTheTractor() {
        engine::SceneObject* o = At("/Farmer");
        o->GetTransform().SetPosition({2, 1, 10});
        o->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        RunGameSeconds(1.05);
    }
    // Uses FindAny because the drive controls are hidden while the farmer is on foot, and At does
    // not find hidden objects.
    ArrowControl* Arrow(const char* name) {
        return FindAny(std::string("/Canvas/Hud/DriveControls/") + name)
            ->GetComponent<ArrowControl>();
    }
    FarmerController* farmer = nullptr;
};

TEST_F(DesktopControlsTest, InteractGetsInOnlyWhenTheGetInButtonIsShown) {
    Tap(KeyCode::E);
    EXPECT_FALSE(farmer->isDudeDriver);
    EXPECT_FALSE(Logged("No Vehicle Selected ........"));  // the hidden button takes no key
    StandByTheTractor();
    Tap(KeyCode::E);
    EXPECT_TRUE(farmer->isDudeDriver);
    EXPECT_TRUE(farmer->isTractor);
    Tap(KeyCode::E);
    EXPECT_FALSE(farmer->isDudeDriver);
}

TEST_F(DesktopControlsTest, PauseKeyAndBackKeyPauseAndResume) {
    Tap(KeyCode::P);
    EXPECT_TRUE(Shown("/Canvas/PausedPanel"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0000001f);
    Tap(KeyCode::P);
    EXPECT_FALSE(Shown("/Canvas/PausedPanel"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Shown("/Canvas/PausedPanel"));
    Tap(KeyCode::Escape);
    EXPECT_FALSE(Shown("/Canvas/PausedPanel"));
}

TEST_F(DesktopControlsTest, SteeringKeysHoldTheSteeringButtonsWhileDriving) {
    engine::Input::InjectKey(KeyCode::RightArrow, true);
    Frames(2);
    EXPECT_FALSE(Arrow("SteerRight")->Pressed);  // on foot the arrows are hidden
    engine::Input::InjectKey(KeyCode::RightArrow, false);
    Frames(1);
    StandByTheTractor();
    Tap(KeyCode::E);
    engine::Input::InjectKey(KeyCode::RightArrow, true);
    Frames(1);
    EXPECT_TRUE(Arrow("SteerRight")->Pressed);
    RunGameSeconds(0.5);
    // The value builds up while the key is held: about 0.5 after half a second, hence the wide
    // tolerance for the extra frames.
    EXPECT_NEAR(Arrow("SteerRight")->value, 0.5f, 0.05f);
    engine::Input::InjectKey(KeyCode::RightArrow, false);
    Frames(1);
    EXPECT_FALSE(Arrow("SteerRight")->Pressed);
    EXPECT_TRUE(Arrow("SteerRight")->RecentReleased);
    engine::Input::InjectKey(KeyCode::A, true);
    Frames(1);
    EXPECT_TRUE(Arrow("SteerLeft")->Pressed);
    // Steering the other way clears the release mark that letting go of the right arrow had just
    // set.
    EXPECT_FALSE(Arrow("SteerRight")->RecentReleased);
    engine::Input::InjectKey(KeyCode::A, false);
    Frames(1);
}

// A keyboard player goes through the driving tutorial as a touch player does: the throttle
// key counts as holding the pedal, letting it go as letting go, Space as the brake.
TEST_F(DesktopControlsTest, DrivingKeysLeadThroughTheTutorialLikeThePedals) {
    auto* tutorial = FindAny("/Canvas/Tutorial")->GetComponent<TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    // Finishing help 0 by hand brings the tutorial to step 1, the step that waits for the
    // throttle.
    tutorial->TutorialHelpDidCompleted(0);
    RunGameSeconds(0.6);
    ASSERT_EQ(tutorial->CurrentHelpToShowShownIndex, 1);
    engine::Input::InjectKey(KeyCode::W, true);  // on foot, W walks: no step
    Frames(2);
    engine::Input::InjectKey(KeyCode::W, false);
    Frames(1);
    EXPECT_EQ(tutorial->CurrentHelpToShowShownIndex, 1);
    StandByTheTractor();
    Tap(KeyCode::E);
    // From here each action moves one step: holding W leads from 1 to 2, releasing it to 3, and
    // the Space tap to 4. The 0.6-second runs give the tutorial time to change step before the
    // index is read.
    engine::Input::InjectKey(KeyCode::W, true);
    Frames(2);
    RunGameSeconds(0.6);
    EXPECT_EQ(tutorial->CurrentHelpToShowShownIndex, 2);
    engine::Input::InjectKey(KeyCode::W, false);
    Frames(1);
    RunGameSeconds(0.6);
    EXPECT_EQ(tutorial->CurrentHelpToShowShownIndex, 3);
    Tap(KeyCode::Space);
    RunGameSeconds(0.6);
    EXPECT_EQ(tutorial->CurrentHelpToShowShownIndex, 4);
}

// Key hints show after a key press and go at the first touch.
TEST_F(DesktopControlsTest, KeyHintsShowForKeysAndHideAtATouch) {
    engine::SceneObject* hint = FindAny("/Canvas/Hud/GetIn/Label");
    ASSERT_NE(hint, nullptr);
    auto touch = [this] {
        engine::Input::InjectPointerDown(7, 600, 300);
        Frames(1);
        engine::Input::InjectPointerUp(7, 600, 300);
        Frames(1);
    };
    // This first key press brings the hints up, so the touch has something to hide and the check
    // does not pass merely because they started hidden.
    Tap(KeyCode::LeftShift);
    touch();
    EXPECT_FALSE(hint->ActiveSelf());
    Tap(KeyCode::LeftShift);
    EXPECT_TRUE(hint->ActiveSelf());
    touch();
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace
}  // namespace game
