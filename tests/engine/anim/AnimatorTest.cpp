/*
 * Drives an Animator and the Animation beside it through whole frames and checks which state is
 * current and which clip plays. The fixture builds one state machine in code; most tests set
 * parameters, step frames and then read the state, since parameter changes act only when a frame
 * runs. Playing a state by name acts at once. The last test loads a smaller machine from scene
 * text instead. The expected times rest on frames of 0.1 s.
 */
#include "engine/anim/Animator.h"

#include "AnimationFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"

using engine::AnimatedProperty;
using engine::Animation;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::WrapMode;

namespace {

// Sets no exit time, so the transition keeps the struct's own defaults for it; a caller that needs
// one sets it on the result, as SetUp does for the way back from "wave".
engine::AnimatorTransition Go(const std::string& from, const std::string& to,
                              std::vector<engine::AnimatorCondition> conditions,
                              float duration = 0) {
    engine::AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// The farmer: idle, walk and run by "Speed", a jump by the "jump" bool and a "wave" trigger
// that plays once and returns to idle.
class AnimatorTest : public animtest::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        farmer = world.ActiveScene().CreateObject("Dude");
        anim = farmer->AddComponent<Animation>();
        // The Animation must not start a clip by itself, so that whatever plays was chosen by the
        // Animator.
        anim->playAutomatically = false;
        for (const char* name : {"Idle", "Walk", "Run", "Jump", "Wave"}) {
            bool once = std::string(name) == "Wave";
            // Every clip lasts one second, from its key at 0 to its key at 1. Only "Wave" plays
            // once; the others loop, so their states can last as long as the parameters hold them.
            anim->clips.push_back(
                Clip(name, once ? WrapMode::Once : WrapMode::Loop,
                     {Curve("", AnimatedProperty::Position, {{0, {}}, {1, {0, 1, 0}}})}));
        }
        animator = farmer->AddComponent<Animator>();
        animator->parameters = {{"Speed", AnimatorParameterType::Float, 0, 0, false},
                                {"jump", AnimatorParameterType::Bool, 0, 0, false},
                                {"wave", AnimatorParameterType::Trigger, 0, 0, false}};
        // State names are lower case and clip names capitalised. The tests rely on the difference
        // to tell CurrentState from IsPlaying.
        animator->states = {
            {"idle", "Idle"}, {"walk", "Walk"}, {"run", "Run"}, {"jump", "Jump"}, {"wave", "Wave"}};
        // This transition has no conditions: the exit time alone decides, and 1.0 is the end of
        // the one-second clip.
        engine::AnimatorTransition backFromWave = Go("wave", "idle", {});
        backFromWave.hasExitTime = true;
        backFromWave.exitTime = 1.0f;
        // "Any" lets the jump start from whatever state is current, while the way out of it leads
        // only to "idle". Walking again after a jump therefore takes a second transition.
        animator->transitions = {
            Go("Any", "jump", {{"jump", AnimatorConditionMode::If, 0}}),
            Go("jump", "idle", {{"jump", AnimatorConditionMode::IfNot, 0}}),
            Go("idle", "walk", {{"Speed", AnimatorConditionMode::Greater, 0.1f}}, 0.2f),
            Go("walk", "idle", {{"Speed", AnimatorConditionMode::Less, 0.1f}}),
            Go("walk", "run", {{"Speed", AnimatorConditionMode::Greater, 2.0f}}),
            Go("run", "walk", {{"Speed", AnimatorConditionMode::Less, 2.0f}}),
            Go("idle", "wave", {{"wave", AnimatorConditionMode::If, 0}}),
            backFromWave,
        };
        // One frame lets the Animator enter its first state before a test looks at it.
        Frames();
    }
    engine::SceneObject* farmer = nullptr;
    Animation* anim = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SpeedAndJumpMoveThePoseBetweenStates) {
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    struct Step {
        float speed;
        bool jump;
        const char* state;
        const char* clip;
    };
    // Each row starts in the state the row before it left, so the order matters. One frame takes
    // one transition: when the jump is released at speed 1.5 the state is "idle", and only the
    // next row, with the same input, reaches "walk". The third row also leaves "walk" one frame
    // after entering it, although the transition into it has a duration of 0.2 s.
    const Step steps[] = {
        {0.05f, false, "idle", "Idle"}, {1.0f, false, "walk", "Walk"},
        {2.5f, false, "run", "Run"},    {1.5f, false, "walk", "Walk"},
        {1.5f, true, "jump", "Jump"},   {1.5f, true, "jump", "Jump"},
        {1.5f, false, "idle", "Idle"},  {1.5f, false, "walk", "Walk"},
        {0.0f, false, "idle", "Idle"},
    };
    for (const Step& s : steps) {
        animator->SetFloat("Speed", s.speed);
        animator->SetBool("jump", s.jump);
        Frames();
        EXPECT_EQ(animator->CurrentState(), s.state) << "speed " << s.speed << " jump " << s.jump;
        EXPECT_TRUE(anim->IsPlaying(s.clip));
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, ATriggerIsTakenByTheTransitionItLetsThroughAndExitTimeWaitsForTheClip) {
    animator->SetTrigger("wave");
    EXPECT_TRUE(animator->GetBool("wave"));
    Frames();
    EXPECT_EQ(animator->CurrentState(), "wave");
    EXPECT_FALSE(animator->GetBool("wave"));  // consumed
    // After these five frames "wave" has run for about 0.5 s of its 1 s; the six that follow bring
    // it to about 1.1 s, past the exit time.
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "wave");  // the 1 s clip is still playing
    Frames(6);
    EXPECT_EQ(animator->CurrentState(), "idle");
    // A trigger set while no transition wants it waits, and can be taken back.
    animator->SetFloat("Speed", 1.0f);
    Frames();
    // Only the transition from "idle" asks for this trigger, so in "walk" it stays pending.
    animator->SetTrigger("wave");
    Frames(3);
    EXPECT_EQ(animator->CurrentState(), "walk");
    animator->ResetTrigger("wave");
    animator->SetFloat("Speed", 0.0f);
    // The first frame goes from "walk" to "idle". The second is the real test: a trigger still
    // pending would now lead on to "wave".
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "idle");
}

// Under the tiny time scale of a paused game, an animator on real time still runs, and so
// do the clips it drives; one on game time (Normal, AnimatePhysics) barely moves.
TEST_F(AnimatorTest, AnAnimatorOnRealTimeRunsWhileTheGameIsPaused) {
    const struct {
        engine::AnimatorUpdateMode mode;
        bool moves;
    } cases[] = {{engine::AnimatorUpdateMode::UnscaledTime, true},
                 {engine::AnimatorUpdateMode::Normal, false},
                 {engine::AnimatorUpdateMode::AnimatePhysics, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        animator->updateMode = c.mode;
        // Play restarts the state even when it is already current. Without that the second case
        // would begin at the 0.5 s the first one reached.
        animator->Play("wave");
        engine::Time::SetTimeScale(1e-6f);
        Frames(5);
        // The time scale is shared by the whole process, so it is put back before the checks and
        // before the next case.
        engine::Time::SetTimeScale(1.0f);
        // Five frames of 0.1 s give 0.5 on real time. On game time they add up to 5e-7 s, far
        // inside the tolerance.
        EXPECT_NEAR(animator->StateTime(), c.moves ? 0.5f : 0.0f, 1e-3f);
        // The clip counts from the frame after it started.
        EXPECT_NEAR(anim->CurrentTime(), c.moves ? 0.4f : 0.0f, 1e-3f);
    }
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOnceAndIgnored) {
    // Parameter names are case-sensitive: the machine has "Speed", not "speed".
    animator->SetFloat("speed", 3.0f);
    animator->SetFloat("speed", 4.0f);
    const engine::LogLine* first =
        engine::Log::Find("/Dude: Animator has no parameter \"speed\" (SetFloat)", false);
    // The next check reads first->sequence, so a missing line has to end the test here.
    ASSERT_NE(first, nullptr);
    // Looks only at lines after the first report, and with a shorter text, so the second SetFloat
    // call would be noticed if it logged again.
    EXPECT_EQ(engine::Log::Find("Animator has no parameter \"speed\"", true, first->sequence),
              nullptr);
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
    Frames();
    // Had 3.0 or 4.0 reached "Speed", this frame would have moved the farmer to "walk".
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, TriggersAndStatesAreCallableByName) {
    farmer->SendMessage("Play", std::string("run"));
    EXPECT_EQ(animator->CurrentState(), "run");
    EXPECT_TRUE(anim->IsPlaying("Run"));  // the Animation's own Play took the same name too
    farmer->SendMessage("SetTrigger", std::string("wave"));
    // No frame has run since the message, so the trigger is still set.
    EXPECT_TRUE(animator->GetBool("wave"));
}

// Clips, parameters, states and transitions are content: every field by its name.
TEST_F(AnimatorTest, ClipsAndStateMachinesLoadFromSceneFiles) {
    // The Animation has playAutomatically off, so "Idle" can only start through the Animator's
    // default state. Its event lies at 0.5 s, beyond the clip time checked below; the test covers
    // its loading, not its call.
    const std::string text = R"({ "objects": [ { "name": "Farmer", "components": [
        { "type": "Animation", "fields": { "clip": "Idle", "playAutomatically": false, "clips": [
            { "name": "Idle", "wrapMode": "Loop", "speed": 2, "curves": [
                { "path": "", "property": "Rotation", "interpolation": "Smooth",
                  "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 90, 0] } ] } ],
              "events": [ { "time": 0.5, "method": "Step", "argument": "" } ] },
            { "name": "Jump", "wrapMode": "Once", "curves": [] } ] } },
        { "type": "Animator", "fields": { "defaultState": "idle",
            "parameters": [ { "name": "jump", "type": "Bool", "defaultBool": false } ],
            "states": [ { "name": "idle", "clip": "Idle" }, { "name": "jump", "clip": "Jump" } ],
            "transitions": [ { "from": "Any", "to": "jump", "duration": 0, "hasExitTime": false,
                "exitTime": 1, "conditions": [ { "parameter": "jump", "mode": "If", "threshold": 0 } ] } ] } }
    ] } ] })";
    engine::SceneSpec plan;
    engine::ContentError error;
    ASSERT_TRUE(engine::ContentReader::ReadScene(text, "scenes/Anim.json", plan, error))
        << error.ToText();
    engine::SceneBuilder builder(std::move(plan), "Anim");
    ASSERT_TRUE(builder.BuildAll()) << builder.Error().ToText();
    // The fixture's farmer and its components belong to the scene replaced here, so from now on
    // the test uses only what it looks up in the new one.
    world.ReplaceActiveScene(builder.TakeScene());
    engine::SceneObject* o = world.FindObject("Farmer");
    auto* a = o->GetComponent<Animation>();
    auto* m = o->GetComponent<Animator>();
    // The size is asserted because the next lines index into the list.
    ASSERT_EQ(a->clips.size(), 2u);
    EXPECT_EQ(a->clips[0].wrapMode, WrapMode::Loop);
    EXPECT_EQ(a->clips[0].curves[0].interpolation, engine::Interpolation::Smooth);
    EXPECT_EQ(a->clips[0].events[0].method, "Step");
    Frames(2);
    EXPECT_EQ(m->CurrentState(), "idle");
    EXPECT_TRUE(a->IsPlaying("Idle"));
    // The first frame starts the clip and the second advances it: 0.1 s at speed 2 gives 0.2.
    EXPECT_NEAR(a->CurrentTime(), 0.2f, 1e-4f);  // at twice the speed
    m->SetBool("jump", true);
    Frames();
    EXPECT_EQ(m->CurrentState(), "jump");
}

}  // namespace
