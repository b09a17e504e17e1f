/*
 * Checks delayed and repeating calls that a component schedules by method name. They run on game
 * time, so the time scale stretches them, and a call is tied to the life of its component rather
 * than to its visibility: hiding leaves it running, destroying drops it. The recorder counts the
 * calls that arrive, and the world's pending count shows what is still scheduled.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/HookRecorder.h"

using testsupport::Recorder;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        recorder = world.ActiveScene().CreateObject("Timer")->AddComponent<Recorder>();
    }
    engine::World world;
    Recorder* recorder = nullptr;
};

TEST_F(SchedulerTest, RepeatingCallReachesOneOnTheHundredAndFirstCall) {
    recorder->InvokeRepeating("AddHundredth", 0.05f, 0.05f);
    int framesRun = 0;
    // The frame limit ends the loop if the calls stop coming, so a broken scheduler fails the test
    // instead of hanging it.
    while (recorder->total < 1.0f && framesRun < 10000) {
        world.Frame(kFrame);
        ++framesRun;
    }
    // 100 additions of 0.01f fall just short of 1 in float arithmetic.
    EXPECT_EQ(recorder->counter, 101);
    // The calls are due at multiples of 0.05 s, so the last one belongs at 5.05 s; it can come up
    // to a frame late.
    EXPECT_NEAR(engine::Time::GameTime(), 101 * 0.05, kFrame + 1e-6);
}

TEST_F(SchedulerTest, TinyTimeScaleHoldsDelayedCallUntilScaleReturns) {
    engine::Time::SetTimeScale(1e-6f);
    recorder->Invoke("Count", 1.0f);
    // At this scale 100 s of frames add just 0.0001 s of game time to the delay.
    for (int i = 0; i < 6000; ++i) {  // 100 s of real frames
        world.Frame(kFrame);
    }
    EXPECT_EQ(recorder->counter, 0);
    EXPECT_TRUE(recorder->IsInvoking("Count"));
    engine::Time::SetTimeScale(1.0f);
    int frames = 0;
    while (recorder->counter == 0 && frames < 1000) {
        world.Frame(kFrame);
        ++frames;
    }
    EXPECT_EQ(recorder->counter, 1);
    // The delay is a second at 60 frames per second, and rounding may shift it by one frame.
    EXPECT_NEAR(frames, 60, 1);  // on time: one second of game time later
    EXPECT_FALSE(recorder->IsInvoking("Count"));
}

TEST_F(SchedulerTest, CancelByNameLeavesOtherCalls) {
    recorder->InvokeRepeating("Count", 0.1f, 0.1f);
    recorder->Invoke("AddHundredth", 0.5f);
    recorder->CancelInvoke("Count");
    EXPECT_FALSE(recorder->IsInvoking("Count"));
    EXPECT_TRUE(recorder->IsInvoking("AddHundredth"));
    // 60 frames are one second, enough for the 0.5 s call and for about ten of the cancelled ones.
    for (int i = 0; i < 60; ++i) {
        world.Frame(kFrame);
    }
    EXPECT_EQ(recorder->counter, 1);  // only AddHundredth ran
}

TEST_F(SchedulerTest, DestroyDropsPendingCalls) {
    recorder->InvokeRepeating("Count", 0.0f, 0.05f);
    world.Frame(kFrame);
    world.Destroy(recorder->Owner());
    world.Frame(kFrame);
    // One entry may remain queued for a while after its component is gone.
    EXPECT_EQ(world.Calls().PendingCount() <= 1, true);
    for (int i = 0; i < 10; ++i) {
        world.Frame(kFrame);
    }
    // Ten more frames last 0.17 s, longer than the 0.05 s interval, so a leftover entry has come
    // due and been dropped.
    EXPECT_EQ(world.Calls().PendingCount(), 0u);
}

TEST_F(SchedulerTest, RepeatingCallKeepsRunningWhileHiddenButRoutineStops) {
    recorder->InvokeRepeating("Count", 0.05f, 0.05f);
    int routineSteps = 0;
    recorder->StartRoutine(engine::Routine().Loop([&] {
        ++routineSteps;
        return engine::Wait::NextFrame();
    }));
    world.Frame(kFrame);
    recorder->Owner().SetActive(false);
    // Counted after hiding, so that later steps would show up as a difference.
    int stepsWhenHidden = routineSteps;
    int countWhenHidden = recorder->counter;
    for (int i = 0; i < 30; ++i) {
        world.Frame(kFrame);
    }
    // 30 frames are 0.5 s and hold about 10 calls; asking for more than 8 leaves room for
    // rounding.
    EXPECT_GT(recorder->counter, countWhenHidden + 8);
    EXPECT_EQ(routineSteps, stepsWhenHidden);
    // Showing the object again does not bring the routine back.
    recorder->Owner().SetActive(true);
    world.Frame(kFrame);
    EXPECT_EQ(routineSteps, stepsWhenHidden);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(SchedulerTest, UnknownMethodIsLoggedNotScheduled) {
    recorder->Invoke("Nope", 1.0f);
    // The name is looked up when the call is scheduled, so an unknown one does not wait for its
    // second to pass.
    EXPECT_EQ(world.Calls().PendingCount(), 0u);
}

}  // namespace
