/*
 * Tests the Animation component by playing short clips on an object and reading back its
 * transform, its playing state and the calls made by clip events. Most cases share the one-second
 * lift built in SetUp and change its wrap mode or events, or add further clips. Time moves only
 * through Frames, and the first frame after Play shows time 0, so n frames reach (n - 1) * 0.1 s:
 * six frames stand at 0.5 s.
 */
#include "engine/anim/Animation.h"

#include "AnimationFixture.h"
#include "engine/core/SceneObject.h"

using engine::AnimatedProperty;
using engine::Animation;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using engine::WrapMode;

namespace {

// Counts the calls animation events make by name.
class EventSink : public engine::Component {
    CROPLINE_COMPONENT(EventSink, engine::Component)
public:
    std::vector<std::string> calls;
    void Hide() {
        // Recorded before the object is switched off, so the test can tell that the call arrived
        // as well as see its effect.
        calls.push_back("Hide");
        Owner().SetActive(false);
    }
    void Note(std::string what) { calls.push_back(what); }
    static void Bind(engine::TypeBuilder<EventSink>& t) {
        // Events name their methods as text, so a method has to be bound here for an event to
        // reach it.
        t.Method("Hide", &EventSink::Hide).Method("Note", &EventSink::Note);
    }
};
CROPLINE_REGISTER_COMPONENT(EventSink)

class AnimationTest : public animtest::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        attacher = world.ActiveScene().CreateObject("Attacher");
        anim = attacher->AddComponent<Animation>();
        // Automatic play is turned off so that each test decides when the clip starts.
        anim->playAutomatically = false;
        // Lifts the attacher 2 m over 1 s.
        anim->clips.push_back(
            Clip("CutterUpAnim", WrapMode::Once,
                 {Curve("", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {0, 2, 0}}})}));
        // One frame runs before the test body, so playback starts on a component that has already
        // been through a frame.
        Frames();
    }
    float Y() const { return attacher->GetTransform().LocalPosition().y; }
    SceneObject* attacher = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, AOnceClipIsPlayingUntilItsEndThenHoldsTheLastPose) {
    EXPECT_FLOAT_EQ(anim->ClipLength("CutterUpAnim"), 1.0f);
    // An unknown clip has length 0; asking for it is not an error.
    EXPECT_EQ(anim->ClipLength("NoSuchClip"), 0.0f);
    EXPECT_FALSE(anim->IsPlaying());
    ASSERT_TRUE(anim->Play("CutterUpAnim"));
    EXPECT_TRUE(anim->IsPlaying("CutterUpAnim"));
    EXPECT_FALSE(anim->IsPlaying("CutterDownAnim"));
    Frames();  // the first frame shows the clip's start
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Frames(5);
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    EXPECT_NEAR(anim->CurrentTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying("CutterUpAnim"));
    // Nine steps past the start give 0.9 s, so y is 0.9 * 2 = 1.8 and the clip still counts as
    // playing. The next frame lands on 1.0 s, which already counts as finished.
    Frames(4);
    EXPECT_NEAR(Y(), 1.8f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying("CutterUpAnim"));
    Frames(1);  // reaches the end
    EXPECT_FLOAT_EQ(Y(), 2.0f);
    EXPECT_FALSE(anim->IsPlaying("CutterUpAnim"));
    EXPECT_FALSE(anim->IsPlaying());
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), 2.0f);
}

TEST_F(AnimationTest, StopMidwayLeavesThePoseWhereItWas) {
    anim->Play("CutterUpAnim");
    Frames(6);
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    anim->Stop("SomethingElse");  // not the one playing: ignored
    EXPECT_TRUE(anim->IsPlaying());
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying("CutterUpAnim"));
    // Ten more frames would have carried the clip past its end, to y = 2, had Stop not held it at
    // 1.
    Frames(10);
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    // Playing again starts from the clip's first key.
    anim->Play("CutterUpAnim");
    Frames();
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(AnimationTest, LoopsAnimateChildrenAndKeepPlaying) {
    SceneObject* reel = world.ActiveScene().CreateObject("Reel", attacher);
    SceneObject* blade = world.ActiveScene().CreateObject("Blade", reel);
    // Curve paths are relative to the object that carries the Animation: "Reel" is its child and
    // "Reel/Blade" a grandchild.
    anim->clips.push_back(
        Clip("CutterRotating", WrapMode::Loop,
             {Curve("Reel", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {2, {360, 0, 0}}}),
              Curve("Reel/Blade", AnimatedProperty::Scale, {{0, {1, 1, 1}}, {2, {1, 3, 1}}})}));
    anim->Play("CutterRotating");
    Frames(6);  // 0.5 s: a quarter turn
    // Compares the angle between the two rotations, since different Euler angles can describe the
    // same rotation.
    EXPECT_NEAR(
        Quaternion::Angle(reel->GetTransform().LocalRotation(), Quaternion::Euler({90, 0, 0})),
        0.0f, 0.01f);
    EXPECT_NEAR(blade->GetTransform().LocalScale().y, 1.5f, 1e-4f);
    Frames(20);  // 2.5 s: a turn and a quarter
    EXPECT_TRUE(anim->IsPlaying("CutterRotating"));
    // The time is given within the current pass: 2.5 s in a 2 s clip reads as 0.5 s. The blade is
    // then a quarter of the way from 1 to 3, which is 1.5.
    EXPECT_NEAR(anim->CurrentTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(blade->GetTransform().LocalScale().y, 1.5f, 1e-3f);
}

TEST_F(AnimationTest, PingPongGoesThereAndBack) {
    anim->clips[0].wrapMode = WrapMode::PingPong;
    anim->Play("CutterUpAnim");
    // At 1.5 s the clip is half a second into its way back, so y is 1 again. A Once clip would
    // have ended at 2 and stopped.
    Frames(16);  // 1.5 s
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(AnimationTest, EventsCallTheirMethodsWhenPlaybackPassesThem) {
    auto* sink = attacher->AddComponent<EventSink>();
    engine::AnimationEvent half, end;
    half.time = 0.5f;
    half.method = "Note";
    half.argument = "half";
    end.time = 1.0f;
    end.method = "Hide";  // as the black-out fade hides itself at its end
    // Listed with the later event first, yet the calls below are expected in order of time.
    anim->clips[0].events = {end, half};
    anim->Play("CutterUpAnim");
    // Stands exactly at 0.5 s: an event on the frame's own time has already fired.
    Frames(6);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"half"}));
    Frames(10);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"half", "Hide"}));
    EXPECT_FALSE(attacher->ActiveSelf());
    // Hide switched the object off, so it is switched on again; otherwise the silence that follows
    // could come from the object being hidden rather than from the clip being finished.
    attacher->SetActive(true);
    Frames(5);
    EXPECT_EQ(sink->calls.size(), 2u);  // a finished clip fires nothing more

    // In a loop, every pass fires again.
    sink->calls.clear();
    anim->clips[0].wrapMode = WrapMode::Loop;
    anim->clips[0].events = {half};
    anim->Play("CutterUpAnim");
    // Three passes of the one-second clip cross 0.5, 1.5 and 2.5 s, hence three calls.
    Frames(31);  // 3 s
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"half", "half", "half"}));
}

TEST_F(AnimationTest, CrossFadeBlendsFromTheCurrentPose) {
    // This clip stays at y = -1 throughout, so all movement during the fade comes from the blend.
    anim->clips.push_back(
        Clip("CutterDownAnim", WrapMode::Once,
             {Curve("", AnimatedProperty::Position, {{0, {0, -1, 0}}, {1, {0, -1, 0}}})}));
    anim->Play("CutterUpAnim");
    Frames(6);  // at y = 1
    anim->CrossFade("CutterDownAnim", 0.4f);
    Frames(1);  // the fade's first frame: still where it was
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    // Now 0.2 s into a 0.4 s fade: halfway from 1 to -1 is 0. Had the first clip kept rising
    // beneath the fade, the value would be above 0.
    Frames(2);  // halfway through the fade
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(Y(), -1.0f, 1e-4f);
}

TEST_F(AnimationTest, ClipsAreCallableByNameAndMissingOnesAreReported) {
    attacher->SendMessage("Play", std::string("CutterUpAnim"));
    EXPECT_TRUE(anim->IsPlaying("CutterUpAnim"));
    attacher->SendMessage("Stop");
    EXPECT_FALSE(anim->IsPlaying());
    // A missing clip makes Play return false, while a clip with an unresolved path still plays and
    // returns true. Both cases leave a log line.
    EXPECT_FALSE(anim->Play("HPipeOutAnim"));
    EXPECT_NE(engine::Log::Find("/Attacher: Animation has no clip \"HPipeOutAnim\"", false),
              nullptr);
    anim->clips.push_back(
        Clip("Broken", WrapMode::Once,
             {Curve("Missing/Part", AnimatedProperty::Position, {{0, {}}, {1, {1, 1, 1}}})}));
    EXPECT_TRUE(anim->Play("Broken"));
    EXPECT_NE(engine::Log::Find("animates \"Missing/Part\", which is not a child", true), nullptr);
    Frames(3);  // plays what it can
}

TEST_F(AnimationTest, TheDefaultClipPlaysOnStartAndHiddenObjectsDoNotAdvance) {
    SceneObject* pipe = world.ActiveScene().CreateObject("Pipe");
    // Automatic play is left at its default here, so naming the default clip is enough to start
    // it.
    auto* a = pipe->AddComponent<Animation>();
    a->clips.push_back(
        Clip("HPipeOutAnim", WrapMode::Once,
             {Curve("", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {10, 0, 0}}})}));
    a->clip = "HPipeOutAnim";
    Frames(1);
    EXPECT_TRUE(a->IsPlaying("HPipeOutAnim"));
    EXPECT_FLOAT_EQ(a->DefaultClipLength(), 1.0f);
    Frames(3);
    float x = pipe->GetTransform().LocalPosition().x;
    pipe->SetActive(false);
    Frames(5);
    pipe->SetActive(true);
    EXPECT_EQ(pipe->GetTransform().LocalPosition().x, x);
    Frames(1);
    // One 0.1 s frame at 10 units per second adds 1. If the clip had run on while hidden, the five
    // skipped frames would show up as 5 more.
    EXPECT_NEAR(pipe->GetTransform().LocalPosition().x, x + 1.0f, 1e-4f);  // resumed
}

TEST_F(AnimationTest, PlaybackFollowsGameTime) {
    anim->Play("CutterUpAnim");
    Frames(1);
    engine::Time::SetTimeScale(1e-6f);
    // 100 frames are 10 s unscaled but only 0.00001 s of game time, so y moves by about 0.00002,
    // well within the tolerance.
    Frames(100);
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying());
    engine::Time::SetTimeScale(1.0f);
    // Five frames at normal speed bring the clip to 0.5 s, as if the slowed stretch had not
    // happened.
    Frames(5);
    EXPECT_NEAR(Y(), 1.0f, 1e-3f);
}

}  // namespace
