// Turning animation events into tweens: which tweens start, which one calls back, From
// and To, speed and time, paused games and ping-pong delays.
#include "game/ui/UIAnimationEventsBase.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace game;

// Exposes the base's play step and counts its handler calls.
class AnimationProbe : public UIAnimationEventsBase {
    CROPLINE_COMPONENT(AnimationProbe, UIAnimationEventsBase)
public:
    UIAnimationEvent event;
    int started = 0;
    int completed = 0;
    // The handlers are passed by name, and the base finds them through the methods registered in
    // Bind. The strings must match there.
    void Play() { PlayTween(event, "Started", "Completed"); }
    void Started() { ++started; }
    void Completed() { ++completed; }
    static void Bind(engine::TypeBuilder<AnimationProbe>& t) {
        t.Method("Started", &AnimationProbe::Started)
            .Method("Completed", &AnimationProbe::Completed);
    }
};
// Makes the probe a component type like the game's own, which its bound methods belong to.
CROPLINE_REGISTER_COMPONENT(AnimationProbe)

class UIAnimationEventsBaseTest : public uifw::WorldTest {
protected:
    AnimationProbe* Probe(engine::SceneObject* o) { return o->AddComponent<AnimationProbe>(); }
};

// Scale and fade run side by side, and both reach their end. The handlers belong to the first
// tween alone; otherwise each count would be 2. The 1.1 s leave a little room after the default
// time of one second.
TEST_F(UIAnimationEventsBaseTest, OnlyTheFirstTweenCallsBack) {
    engine::SceneObject* w = MakeWidget("Badge", MakeCanvas());
    w->AddComponent<engine::Image>();
    AnimationProbe* p = Probe(w);
    p->event.Scale.enabled = true;
    p->event.Scale.Scale = {1.2f, 1.2f, 1};
    p->event.Fade.enabled = true;
    p->event.Fade.Alpha = 0;
    p->Play();
    EXPECT_EQ(engine::Tween::Count(*w), 2u);
    RunFor(1.1);
    EXPECT_EQ(p->started, 1);
    EXPECT_EQ(p->completed, 1);
    EXPECT_NEAR(w->GetTransform().LocalScale().x, 1.2f, 1e-4);
    EXPECT_NEAR(w->GetComponent<engine::Image>()->color.a, 0.0f, 1e-4);
}

// There is no Image or canvas here, so the colour goes to the MeshRenderer. With a linear ease,
// green falls from 1 to 0 in a second and stands near 0.5 halfway.
TEST_F(UIAnimationEventsBaseTest, ColourOnAPlainObjectTintsItsRenderers) {
    engine::SceneObject* o = Make("Crate");
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    AnimationProbe* p = Probe(o);
    p->event.ColorAnim.enabled = true;
    p->event.ColorAnim.Color = {1, 0, 0, 1};
    p->event.easeType = engine::EaseType::linear;
    p->Play();
    RunFor(0.5);
    EXPECT_NEAR(renderer->color.g, 0.5f, 0.05f);
    RunFor(0.6);
    EXPECT_EQ(renderer->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(p->started, 1);
    EXPECT_EQ(p->completed, 1);
}

// With From, the given value is the start and the widget's present position the end. The jump
// happens inside Play, so it is checked before any frame runs.
TEST_F(UIAnimationEventsBaseTest, MoveFromJumpsThereAndSlidesBack) {
    engine::SceneObject* w = MakeWidget("Panel", MakeCanvas());
    auto* rect = w->GetComponent<engine::RectTransform>();
    AnimationProbe* p = Probe(w);
    p->event.Move.enabled = true;
    p->event.Move.Method = AnimationMethod::From;
    p->event.Move.Move = {0, -500, 0};
    p->Play();
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, -500}));
    RunFor(1.05);
    EXPECT_NEAR(rect->anchoredPosition.x, 0.0f, 1e-4);
    EXPECT_NEAR(rect->anchoredPosition.y, 0.0f, 1e-3);
}

TEST_F(UIAnimationEventsBaseTest, SpeedReplacesTheTime) {
    engine::SceneObject* w = MakeWidget("Panel", MakeCanvas());
    AnimationProbe* p = Probe(w);
    p->event.Move.enabled = true;
    p->event.Move.Move = {200, 0, 0};
    p->event.timeBase = TimeBase::speed;
    p->event.Speed = 400;  // half a second for 200 units
    // Would keep the tween going far beyond the check if it were still used; 200 units at 400 per
    // second are done after 0.5 s.
    p->event.Time = 10;
    p->Play();
    RunFor(0.55);
    EXPECT_EQ(p->completed, 1);
}

TEST_F(UIAnimationEventsBaseTest, IgnoringTimeScaleRunsInAPausedGameButDelaysWait) {
    engine::SceneObject* w = MakeWidget("Panel", MakeCanvas());
    auto* group = w->AddComponent<engine::CanvasGroup>();
    AnimationProbe* p = Probe(w);
    p->event.Fade.enabled = true;
    p->event.Fade.Alpha = 0;
    p->event.IgnoreTimeScale = true;
    p->event.easeType = engine::EaseType::linear;
    // Close enough to a pause: the 66 frames below amount to about a millionth of a second of game
    // time, so a tween on the game clock would not have moved.
    engine::Time::SetTimeScale(1e-6f);
    p->Play();
    Frames(66);  // 1.1 s of real time
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(p->completed, 1);

    // The first fade left the group clear, so it is made visible again to show whether the second
    // one starts. Only StartDelay differs, and the counts keep the first run's 1.
    group->alpha = 1;
    p->event.StartDelay = 0.5f;
    p->Play();
    Frames(120);  // the delay is game time: far from over
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(p->started, 1);
}

// One round is 1 s forward, 1 s back and 1 s of waiting at the start. LoopEndDelay turns off the
// wait at the far end, so the second forward run begins at 3 s.
TEST_F(UIAnimationEventsBaseTest, PingPongPausesOnlyAtTheStartEnd) {
    engine::SceneObject* w = MakeWidget("Panel", MakeCanvas());
    AnimationProbe* p = Probe(w);
    p->event.Scale.enabled = true;
    p->event.Scale.Scale = {2, 2, 2};
    p->event.loopType = engine::LoopType::pingPong;
    p->event.LoopDelay = 1;
    p->event.LoopEndDelay = false;
    p->event.easeType = engine::EaseType::linear;
    p->Play();
    const float dt = 0.01f;
    // Each call moves the clock on from the last one, so the order of the checks matters: they
    // look at 1, 1.5, 2, 2.9 and 3.5 s.
    auto scaleAfter = [&](double seconds) {
        RunFor(seconds, dt);
        return w->GetTransform().LocalScale().x;
    };
    EXPECT_NEAR(scaleAfter(1.0), 2.0f, 0.02f);  // forward run ends
    EXPECT_NEAR(scaleAfter(0.5), 1.5f, 0.03f);  // straight back, no pause at the far end
    EXPECT_NEAR(scaleAfter(0.5), 1.0f, 0.02f);  // back at the start
    EXPECT_NEAR(scaleAfter(0.9), 1.0f, 0.02f);  // waits its loop delay there
    EXPECT_NEAR(scaleAfter(0.6), 1.5f, 0.05f);  // and goes forward again
}

// A plain object has no RectTransform whose size could be changed. No tween starts, and so neither
// handler is called, not even the one for completion; the sum covers both.
TEST_F(UIAnimationEventsBaseTest, SizeWithoutALayoutRectangleStartsNothing) {
    engine::SceneObject* o = Make("Plain");
    AnimationProbe* p = Probe(o);
    p->event.sizeDelta.enabled = true;
    p->event.sizeDelta.Size = {10, 10};
    p->Play();
    EXPECT_EQ(engine::Tween::Count(*o), 0u);
    RunFor(1.2);
    EXPECT_EQ(p->started + p->completed, 0);
}

TEST_F(UIAnimationEventsBaseTest, EnableAndDisableRestoreTheInitialState) {
    engine::SceneObject* w = MakeWidget("Panel", MakeCanvas());
    auto* image = w->AddComponent<engine::Image>();
    image->color = {0, 1, 0, 1};
    AnimationProbe* p = Probe(w);
    p->event.ColorAnim.enabled = true;
    p->event.ColorAnim.Color = {1, 0, 0, 1};
    p->event.Scale.enabled = true;
    p->event.Scale.Scale = {3, 3, 3};
    p->Play();
    // Stops partway, with colour and scale both between their two ends, so the values below cannot
    // be left over from a finished tween.
    RunFor(0.3);
    // Disabling has to drop the running tweens as well as put the values back; a tween left alive
    // could write over them again.
    w->SetActive(false);
    EXPECT_EQ(engine::Tween::Count(*w), 0u);
    EXPECT_EQ(image->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(w->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

}  // namespace
