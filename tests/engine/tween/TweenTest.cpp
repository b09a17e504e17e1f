/*
 * Drives tweens frame by frame through a real world and checks values and callback times against
 * numbers worked out by hand. A test sets options, starts a tween through the static Tween calls,
 * advances the world with Run and then reads the object or what the callbacks recorded. The linear
 * ease is used throughout, so half the time means half the way. Running tweens, the random seed,
 * the clock and the time scale are shared between tests, so the fixture puts them into a known
 * state before each one.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace tweentest {

// A renderer stand-in: fade and colour tweens reach it through its "color" field.
class Tinted : public engine::Component {
    CROPLINE_COMPONENT(Tinted, engine::Component)
public:
    engine::Color color{1, 1, 1, 1};
    static void Bind(engine::TypeBuilder<Tinted>& t) { t.Field("color", &Tinted::color); }
};
CROPLINE_REGISTER_COMPONENT(Tinted)

}  // namespace tweentest

namespace {

using engine::Color;
using engine::EaseType;
using engine::LoopType;
using engine::Tween;
using engine::TweenOptions;
using engine::Vector3;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // Some tests leave a repeating tween behind whose callbacks refer to locals of a finished
        // test, so it must be gone before the next frame runs.
        Tween::StopAll();
        // A fixed seed makes the random shakes the same on each run.
        Tween::SetDeterministic(true, 7);
        world.AddSystem(tweens);
        object = world.ActiveScene().CreateObject("Target");
    }
    // Runs even when an ASSERT has left the test body early, so a nearly stopped clock cannot slow
    // down later tests.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Runs frames of `dt` real seconds until `seconds` of real time have passed.
    void Run(float seconds, float dt = 0.1f) {
        // Rounds instead of truncating, because a float quotient just under a whole number would
        // otherwise lose a frame. 1.5 s at 0.1 s gives 15 frames.
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            world.Frame(dt);
        }
    }
    double Now() const { return engine::Time::GameTime(); }

    // With the linear ease a value equals the elapsed share of the time, which keeps the expected
    // numbers easy to work out.
    TweenOptions Linear(float time) {
        TweenOptions o;
        o.time = time;
        o.ease = EaseType::linear;
        return o;
    }

    engine::World world;
    engine::TweenSystem tweens;
    engine::SceneObject* object = nullptr;
};

// Start and complete callback times, and the value of a 0→1 linear value tween.
struct Timeline {
    std::vector<double> starts, completes;
    // Starts outside the 0 to 1 range, so a setter that was never called shows up as -1.
    float value = -1.0f;
};

TEST_F(TweenTest, LoopJumpsBackWaitsTheLoopDelayAndCallsBackEveryRun) {
    Timeline tl;
    TweenOptions o = Linear(1.0f);
    o.loop = LoopType::loop;
    o.loopDelay = 0.5f;
    o.onStart = [&] { tl.starts.push_back(Now()); };
    o.onComplete = [&] { tl.completes.push_back(Now()); };
    Tween::Value(*object, 0.0f, 1.0f, o, [&](float v) { tl.value = v; });
    Run(0.5f);
    EXPECT_NEAR(tl.value, 0.5f, 1e-4f);
    Run(0.7f);  // 1.2 s: the run ended and the value jumped back for the delay
    EXPECT_NEAR(tl.value, 0.0f, 1e-6f);
    // This makes 4.2 s in all. The fourth run would start at 4.5 s, so exactly three starts and
    // three completes are expected.
    Run(3.0f);
    ASSERT_EQ(tl.starts.size(), 3u);
    ASSERT_EQ(tl.completes.size(), 3u);
    // A run takes 1 s and the pause after it 0.5 s: the first completes at 1.0, the second goes
    // from 1.5 to 2.5 and the third from 3.0 to 4.0.
    const double starts[] = {0.1, 1.5, 3.0}, completes[] = {1.0, 2.5, 4.0};
    EXPECT_NEAR(tl.starts[0], starts[0], 1e-3);  // the first frame starts it
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(tl.starts[static_cast<std::size_t>(i)], starts[i], 1e-3) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(tl.completes[static_cast<std::size_t>(i)], completes[i], 1e-3) << i;
    }
}

TEST_F(TweenTest, PingPongPausesOnlyAtTheStartEndUnlessLoopEndDelayIsSet) {
    struct Case {
        bool loopEndDelay;
        std::vector<double> starts, completes;  // the starts after the first
        // At 1.5 s the run is either half way back (0.5) or still waiting at the far end (1).
        float valueAt1_5;
    };
    const Case cases[] = {
        // Turns back at the far end at once, waits 1 s at the start end.
        {false, {1, 3, 4}, {1, 2, 4, 5}, 0.5f},
        // Waits 1 s at both ends.
        {true, {2, 4, 6}, {1, 3, 5, 7}, 1.0f},
    };
    for (const Case& c : cases) {
        // Both resets belong together: the old tween still refers to the Timeline of the previous
        // pass, which no longer exists, and the expected times count from a clock at 0.
        Tween::StopAll();
        engine::Time::Reset();
        Timeline tl;
        TweenOptions o = Linear(1.0f);
        o.loop = LoopType::pingPong;
        o.loopDelay = 1.0f;
        o.loopEndDelay = c.loopEndDelay;
        o.onStart = [&] { tl.starts.push_back(Now()); };
        o.onComplete = [&] { tl.completes.push_back(Now()); };
        // Started with the clock at 0: the first frame (0 → 0.1) begins the first run.
        Tween::Value(*object, 0.0f, 1.0f, o, [&](float v) { tl.value = v; });
        Run(1.5f);
        EXPECT_NEAR(tl.value, c.valueAt1_5, 1e-3f) << "loopEndDelay " << c.loopEndDelay;
        // 7.5 s in all. With both delays the runs start at 0, 2, 4 and 6 and complete at 1, 3, 5
        // and 7, which just gives the four of each required below.
        Run(6.0f);
        ASSERT_GE(tl.starts.size(), 4u);
        ASSERT_GE(tl.completes.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            // Shifted by one, because the first start is recorded in the first frame and is not
            // listed in the case.
            EXPECT_NEAR(tl.starts[i + 1], c.starts[i], 1e-3) << "start " << i + 1;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(tl.completes[i], c.completes[i], 1e-3) << "complete " << i;
        }
    }
}

TEST_F(TweenTest, StartDelayIsGameTimeEvenWhenTheRunIgnoresTheTimeScale) {
    TweenOptions o = Linear(1.0f);
    o.delay = 1.0f;
    o.ignoreTimeScale = true;
    bool started = false, done = false;
    o.onStart = [&] { started = true; };
    o.onComplete = [&] { done = true; };
    Tween::ScaleTo(*object, {2, 2, 2}, o);
    // Serves as a pause: ten real seconds move the game clock by only 0.00001 s, far short of the
    // 1 s delay.
    engine::Time::SetTimeScale(1e-6f);
    Run(10.0f);
    EXPECT_FALSE(started) << "a paused game does not wait out the delay";
    engine::Time::SetTimeScale(1.0f);
    // One second at normal speed uses up the delay, so the run begins at the end of this stretch.
    Run(1.0f);
    EXPECT_TRUE(started);
    // The run itself goes on real time through a pause.
    engine::Time::SetTimeScale(1e-6f);
    Run(0.5f);
    // Half of the 1 s run has passed in real time, so the scale is half way from 1 to 2 although
    // the game clock hardly moved.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.5f, 1e-3f);
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{2, 2, 2}));

    // Without the flag a paused game freezes the run.
    object->GetTransform().SetLocalScale({1, 1, 1});
    // The time scale is still 1e-6 here, so the two real seconds below are almost no game time and
    // the scale stays at 1.
    Tween::ScaleTo(*object, {3, 3, 3}, Linear(1.0f));
    Run(2.0f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(TweenTest, FromOperationsJumpAtOnceThenAnimateBack) {
    // Added before the fade starts, because FadeFrom changes the tint at once.
    auto* tint = object->AddComponent<tweentest::Tinted>();
    tint->color = {0.2f, 0.4f, 0.6f, 1.0f};
    object->GetTransform().SetLocalScale({1, 1, 1});
    TweenOptions o = Linear(1.0f);
    o.delay = 0.5f;
    Tween::MoveFrom(*object, {0, -500, 0}, o);
    Tween::ScaleFrom(*object, {0, 0, 0}, o);
    Tween::FadeFrom(*object, 0.0f, o);
    // Before any frame, and although the runs wait their delay.
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{0, -500, 0}));
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(tint->color.a, 0.0f);
    // The fade sets alpha alone; the other channels keep their values.
    EXPECT_FLOAT_EQ(tint->color.r, 0.2f);
    Run(1.0f);  // half way
    // 1.0 s less the 0.5 s delay is half of the run: -500 has come back to -250 and alpha has
    // risen from 0 to 0.5.
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, -250.0f, 0.5f);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
    Run(0.6f);
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(tint->color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // Finished tweens are removed, not kept at their end value.
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, ToOperationsStartFromTheValueAtTheirFirstRun) {
    auto* tint = object->AddComponent<tweentest::Tinted>();
    TweenOptions o = Linear(1.0f);
    o.delay = 0.5f;
    Tween::ColorTo(*object, {0, 0, 1, 1}, o);
    tint->color = {1, 0, 0, 1};  // changed during the delay: the run starts from here
    Run(1.0f);
    EXPECT_NEAR(tint->color.r, 0.5f, 1e-3f);
    // This is the channel that tells the two readings apart. From red, blue goes from 0 to 1 and
    // is 0.5 half way; had the start been taken at the call, from white, it would stay at 1.
    EXPECT_NEAR(tint->color.b, 0.5f, 1e-3f);
    Run(0.6f);
    EXPECT_EQ(tint->color, (Color{0, 0, 1, 1}));
}

TEST_F(TweenTest, StopAllEndsEveryTweenOfOneObjectWithoutCallbacks) {
    auto* other = world.ActiveScene().CreateObject("Other");
    int completes = 0;
    TweenOptions o = Linear(1.0f);
    o.onComplete = [&] { ++completes; };
    Tween::MoveTo(*object, {10, 0, 0}, o);
    Tween::RotateTo(*object, {0, 90, 0}, o);
    float value = 0.0f;
    Tween::Value(*object, 0.0f, 1.0f, o, [&](float v) { value = v; });
    Tween::MoveTo(*other, {10, 0, 0}, o);
    Run(0.5f);
    // The move, the turn and the value tween; the one on the other object is not counted.
    EXPECT_EQ(Tween::Count(*object), 3u);
    Tween::StopAll(*object);
    EXPECT_EQ(Tween::Count(*object), 0u);
    // Both values are taken after the stop and compared exactly below, so even one further step
    // would show.
    float x = object->GetTransform().LocalPosition().x;
    float v = value;
    Run(1.0f);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, x) << "stopped where it was";
    EXPECT_EQ(value, v);
    // The other tween reaches its 1 s end within the 1.5 s run here, which also shows that
    // stopping by object leaves other objects alone.
    EXPECT_EQ(completes, 1) << "only the other object's tween completed";
    EXPECT_EQ(other->GetTransform().LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, SpeedSetsTheDurationFromTheDistance) {
    TweenOptions o = Linear(100.0f);  // ignored: speed wins
    o.speed = 5.0f;
    bool done = false;
    o.onComplete = [&] { done = true; };
    // The distance is the square root of 36 + 64, so the move takes 10 / 5 = 2 s.
    Tween::MoveTo(*object, {6, 8, 0}, o);  // 10 units at 5 per second
    Run(1.0f);
    // Half way in x after 1 s. With the 100 s from the options it would be only 0.06.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 3.0f, 1e-3f);
    Run(1.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, RotationTurnsTheShortWayAndLookEndsFacingThePoint) {
    object->GetTransform().SetLocalEulerAngles({0, 350, 0});
    // The short way from 350 to 10 is 20 degrees through 0; the long way would pass 180 at half
    // time.
    Tween::RotateTo(*object, {0, 10, 0}, Linear(1.0f));
    Run(0.5f);
    float y = object->GetTransform().LocalEulerAngles().y;
    // Angles wrap at 360, so a result just below 0 may read as 359.99. It is brought to -0.01
    // before the comparison.
    EXPECT_NEAR(std::fmod(y + 360.0f, 360.0f) < 180.0f ? y : y - 360.0f, 0.0f, 0.05f);
    Run(0.6f);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 10.0f, 0.05f);

    auto* looker = world.ActiveScene().CreateObject("Looker");
    // The looker stands at the origin, so facing the point (10, 0, 0) means a forward direction
    // along +x.
    Tween::LookTo(*looker, {10, 0, 0}, Linear(1.0f));
    Run(1.1f);
    Vector3 f = looker->GetTransform().Forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-3f);
    EXPECT_NEAR(f.z, 0.0f, 1e-3f);
}

TEST_F(TweenTest, EachVectorTweenDrivesItsOwnPropertyLocallyOrInTheWorld) {
    // A child of a parent moved to x 100 and turned 30° about y: its local and world
    // positions and turns differ.
    auto* parent = world.ActiveScene().CreateObject("Parent");
    parent->GetTransform().SetPosition({100, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 30, 0});
    object->SetParent(parent, false);
    engine::Transform& t = object->GetTransform();
    // Puts the object back to rest, starts one tween of 0.5 s and runs one frame past its end. The
    // old tweens are stopped first, or they could move the object again after the reset.
    auto run = [&](bool local, auto start) {
        Tween::StopAll();
        t.SetLocalPosition({});
        t.SetLocalEulerAngles({});
        t.SetLocalScale({1, 1, 1});
        TweenOptions o = Linear(0.5f);
        o.isLocal = local;
        start(o);
        Run(0.6f);
    };

    run(true, [&](TweenOptions o) { Tween::MoveTo(*object, {10, 0, 0}, o); });
    EXPECT_NEAR(t.LocalPosition().x, 10.0f, 1e-3f);
    run(false, [&](TweenOptions o) { Tween::MoveTo(*object, {10, 0, 0}, o); });
    // The world position is 10 although the parent stands at 100, so the tween has to work out the
    // matching local position.
    EXPECT_NEAR(t.Position().x, 10.0f, 1e-3f);
    run(true, [&](TweenOptions o) { Tween::RotateFrom(*object, {0, 60, 0}, o); });
    EXPECT_NEAR(t.LocalEulerAngles().y, 0.0f, 1e-2f) << "back to where it was";
    run(false, [&](TweenOptions o) { Tween::RotateTo(*object, {0, 60, 0}, o); });
    EXPECT_NEAR(t.EulerAngles().y, 60.0f, 1e-2f);
    // The parent supplies 30 of the 60 degrees, which leaves 30 for the child.
    EXPECT_NEAR(t.LocalEulerAngles().y, 30.0f, 1e-2f);
    run(false, [&](TweenOptions o) { Tween::ScaleTo(*object, {2, 2, 2}, o); });
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-4f) << "scale is always the local one";
    // At local position 0 the child sits exactly on its parent, at x 100.
    EXPECT_NEAR(t.Position().x, 100.0f, 1e-3f) << "nothing else moved";

    // Punches and shakes swing their own property only, and end at rest.
    run(false, [&](TweenOptions o) {
        Tween::PunchRotation(*object, {0, 40, 0}, o);
        Tween::ShakeScale(*object, {0.5f, 0.5f, 0.5f}, o);
        // One frame inside the callback catches the swing in motion; the rest of the run follows
        // when the callback returns.
        world.Frame(0.1f);
        // The rest angle in the world is the parent's 30 degrees, so the swing is measured from
        // there.
        EXPECT_GT(std::fabs(t.EulerAngles().y - 30.0f), 1.0f);
        EXPECT_NE(t.LocalScale(), (Vector3{1, 1, 1}));
        EXPECT_EQ(t.LocalPosition(), (Vector3{}));
    });
    EXPECT_NEAR(t.EulerAngles().y, 30.0f, 1e-2f);
    EXPECT_EQ(t.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(t.LocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, PunchAndShakeSwingAroundTheRestAndEndThere) {
    object->GetTransform().SetLocalScale({1, 1, 1});
    Tween::PunchScale(*object, {0.5f, 0.5f, 0}, Linear(1.0f));
    float most = 1.0f;
    // Short frames cover only the first 0.1 s, where the swing is large, so its peak is not
    // stepped over.
    for (int i = 0; i < 10; ++i) {
        world.Frame(0.01f);
        most = std::max(most, object->GetTransform().LocalScale().x);
    }
    EXPECT_GT(most, 1.2f);
    Run(1.0f);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));

    // Shakes stay within the amount, end at rest and repeat exactly in deterministic mode.
    std::vector<float> runs[2];
    for (auto& out : runs) {
        Tween::StopAll();
        // Seeding again with the same number restarts the random sequence, so both passes draw the
        // same values.
        Tween::SetDeterministic(true, 99);
        object->GetTransform().SetLocalEulerAngles({0, 0, 0});
        Tween::ShakeRotation(*object, {0, 0, 20}, Linear(1.0f));
        // Nine frames make 0.9 s, so each sample is taken while the 1 s shake still runs.
        for (int i = 0; i < 9; ++i) {
            world.Frame(0.1f);
            float z = object->GetTransform().LocalEulerAngles().z;
            // Euler angles read from 0 to 360, so 350 is recorded as -10 and the sizes below can
            // be compared.
            out.push_back(z > 180.0f ? z - 360.0f : z);
        }
        Run(0.2f);
        EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 0.0f, 1e-4f);
    }
    EXPECT_EQ(runs[0], runs[1]);
    float spread = 0.0f;
    for (float z : runs[0]) {
        EXPECT_LE(std::fabs(z), 20.0f);
        spread = std::max(spread, std::fabs(z));
    }
    // Rules out a shake that keeps within its limit by hardly moving.
    EXPECT_GT(spread, 0.5f);
}

TEST_F(TweenTest, HiddenObjectsWaitAndDestroyedOnesDropTheirTweens) {
    int completes = 0;
    TweenOptions o = Linear(1.0f);
    o.onComplete = [&] { ++completes; };
    Tween::MoveTo(*object, {10, 0, 0}, o);
    Run(0.5f);
    object->SetActive(false);
    Run(2.0f);
    // The move was half done when the object was hidden. Two more seconds would have finished it,
    // but it still stands at 5.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 5.0f, 1e-3f);
    object->SetActive(true);
    // The remaining half second completes the tween, so hiding paused it and did not restart it.
    Run(0.5f);
    EXPECT_EQ(completes, 1);

    Tween::MoveTo(*object, {0, 0, 0}, o);
    world.Destroy(*object);
    Run(2.0f);
    // Still 1: the second move is dropped along with its object, without calling onComplete.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, ZeroLengthRepeatingRunsRepeatOncePerFrame) {
    int starts = 0;
    TweenOptions o = Linear(0.0f);
    o.loop = LoopType::loop;
    o.onStart = [&] { ++starts; };
    Tween::Value(*object, 0.0f, 1.0f, o, [](float) {});
    Run(0.5f);
    // A run of no length could repeat without end inside one frame. One start per frame gives 0.5
    // / 0.1 = 5.
    EXPECT_EQ(starts, 5);
}

}  // namespace
