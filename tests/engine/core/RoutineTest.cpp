/*
 * Checks routines, chains of steps and waits that a component starts and the world moves on frame
 * by frame. Steps run inside StartRoutine until the first wait, and later steps follow as frames
 * pass. Frames last a fixed 0.02 s and the clock is reset before each test, so waits can be
 * counted in frames.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/HookRecorder.h"

using engine::Routine;
using engine::Wait;

namespace {

constexpr float kFrame = 0.02f;

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        owner = world.ActiveScene().CreateObject("Owner")->AddComponent<testsupport::Recorder>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
        }
    }
    engine::World world;
    testsupport::Recorder* owner = nullptr;
};

TEST_F(RoutineTest, StepsRunUpToTheFirstWaitAtOnceThenAfterEachWait) {
    std::vector<std::string> log;
    bool flag = false;
    owner->StartRoutine(Routine()
                            .Do([&] { log.push_back("start"); })
                            .Wait(0.09)
                            .Do([&] { log.push_back("after 0.09s"); })
                            .WaitFrames(2)
                            .Do([&] { log.push_back("after 2 frames"); })
                            .WaitUntil([&] { return flag; })
                            .Do([&] { log.push_back("after flag"); }));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // Four frames make 0.08 s, just short of 0.09; the fifth reaches 0.1 s.
    Frames(4);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // 0.09 s reached
    EXPECT_EQ(log.back(), "after 0.09s");
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.back(), "after 2 frames");
    Frames(5);
    // The condition is still false, so the routine stays where it is however many frames pass.
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back(), "after flag");
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    // Slows game time almost to a stop, while the frames keep their real length.
    engine::Time::SetTimeScale(1e-7f);
    bool done = false;
    owner->StartRoutine(Routine().WaitRealtime(0.5).Do([&] { done = true; }));
    bool gameDone = false;
    owner->StartRoutine(Routine().Wait(0.5).Do([&] { gameDone = true; }));
    // 26 frames are 0.52 s of real time, one frame more than 0.5 s needs, so rounding in the sum
    // cannot matter. Game time has moved by about 5e-8 s.
    Frames(26);
    EXPECT_TRUE(done);
    EXPECT_FALSE(gameDone);
}

TEST_F(RoutineTest, LoopRepeatsUntilDoneAndStopEndsIt) {
    int n = 0;
    owner->StartRoutine(
        Routine().Loop([&] { return ++n < 3 ? Wait::NextFrame() : Wait::Done(); }).Do([&] {
            n = 100;
        }));
    Frames(3);
    EXPECT_EQ(n, 100);
    int ticks = 0;
    auto id = owner->StartRoutine(Routine().Loop([&] {
        ++ticks;
        return Wait::NextFrame();
    }));
    Frames(2);
    owner->StopRoutine(id);
    Frames(2);
    // One tick at the start and one in each of the two frames before the stop.
    EXPECT_EQ(ticks, 3);
}

}  // namespace
