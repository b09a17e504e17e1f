/*
 * Checks how the tutorial moves through its steps. SetUp builds five steps, each with a hint, a
 * control and an object shown on completion, plus the hooks that report fixed steps to the
 * manager. A step appears after its own delay, and completing it moves the index on; a report for
 * another step changes nothing, unless it is the last step, which ends the tutorial.
 */
#include "game/gameplay/TutorialManager.h"

#include <vector>

#include "game/gameplay/TutorialCompleteHooks.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class TutorialManagerTest : public gameplaytest::GameplayFixture {
protected:
    static constexpr int kSteps = 5;

    void SetUp() override {
        GameplayFixture::SetUp();
        // Hidden at first, so a test can see the manager switch it on; the hints hang below it,
        // the controls and completion objects do not.
        ui = Make("TutorialUI", nullptr, false);
        engine::SceneObject* host = Make("Tutorial");
        manager = host->AddComponent<TutorialManager>();
        manager->TutorialUIParent = ui->Handle();
        for (int i = 0; i < kSteps; ++i) {
            TutorialHelp step;
            hints.push_back(Make("Hint" + std::to_string(i), ui));
            controls.push_back(Make("Control" + std::to_string(i)));
            done.push_back(Make("Done" + std::to_string(i)));
            step.HelpGO = hints.back()->Handle();
            step.ControlGO = controls.back()->Handle();
            step.GoOnCompletion = done.back()->Handle();
            step.Delay = 0.5f;
            manager->Tutorial.push_back(step);
        }
        tests = host->AddComponent<TutorialCompleteHooks>();
        tests->Manager = manager;
    }

    TutorialManager* manager = nullptr;
    TutorialCompleteHooks* tests = nullptr;
    engine::SceneObject* ui = nullptr;
    std::vector<engine::SceneObject*> hints, controls, done;
};

TEST_F(TutorialManagerTest, StepsShowAfterTheirDelayAndMoveForwardOneAtATime) {
    Frames(1);
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_FALSE(hints[0]->ActiveSelf());
    EXPECT_FALSE(controls[0]->ActiveSelf());
    // Half a second is 30 frames at 60 a second, exactly the step's delay.
    RunGameSeconds(0.5);
    EXPECT_TRUE(hints[0]->ActiveSelf());
    EXPECT_TRUE(controls[0]->ActiveSelf());

    manager->TutorialHelpDidCompleted(0);
    EXPECT_FALSE(hints[0]->ActiveSelf());
    EXPECT_TRUE(done[0]->ActiveSelf());
    // The index moves on at once, but the next hint still waits for its own 0.5 s.
    EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 1);
    EXPECT_FALSE(hints[1]->ActiveSelf());
    RunGameSeconds(0.5);
    EXPECT_TRUE(hints[1]->ActiveSelf());
}

TEST_F(TutorialManagerTest, CompletionOfAnotherStepIsIgnored) {
    // 0.6 s is 36 frames, enough for the starts and the 0.5 s delay.
    RunGameSeconds(0.6);
    manager->TutorialHelpDidCompleted(0);
    RunGameSeconds(0.6);    // step 1 is current
    tests->BrakePressed();  // step 3
    EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 1);
    EXPECT_TRUE(hints[1]->ActiveSelf());
    EXPECT_FALSE(done[3]->ActiveSelf());
    EXPECT_FALSE(controls[3]->ActiveSelf());
}

TEST_F(TutorialManagerTest, LastStepFinishesTheTutorialAtAnyTime) {
    RunGameSeconds(0.6);
    tests->ControlCarPressed();  // step 4, the last, while step 0 is current
    // Finishing gives back all the controls immediately, before the next frame removes the manager
    // and its UI.
    for (engine::SceneObject* control : controls) {
        EXPECT_TRUE(control->ActiveSelf());
    }
    Frames(1);
    EXPECT_EQ(world.FindObjectOfType<TutorialManager>(), nullptr);
    EXPECT_EQ(world.FindObject("TutorialUI"), nullptr);
    // The hooks outlive the manager on the same host, so their reference must read as null for
    // later presses to do nothing.
    EXPECT_TRUE(tests->Manager.Get() == nullptr);
    tests->DriveCarPressed();  // nothing left to report to
}

TEST_F(TutorialManagerTest, TheTestHooksRemoveThemselves) {
    // Removes the hooks component alone; `tests` must not be used once the frame has run.
    tests->AllHelpDone();
    Frames(1);
    EXPECT_EQ(world.FindObjectOfType<TutorialCompleteHooks>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<TutorialManager>(), nullptr);
}

}  // namespace
}  // namespace game
