// When views show, idle and hide, and how the button and toggle variants animate.
#include "game/ui/UIViewAnimationEvents.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIButtonAnimationEvents.h"
#include "game/ui/UIToggleAnimationEvents.h"

namespace {

using namespace game;

// Checks views in a live world by what each call or activation leaves behind: shown flag, alpha,
// scale, active flag and event counts. View hands out an inactive view whose settings a test can
// still change before it activates it or calls Show. RunFor steps a little past each 1 s
// animation, while checks made with no frame in between pin down what happens inside the call
// itself.
class UIViewAnimationEventsTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvasObject = MakeCanvas();
    }
    // A view under the canvas, hidden, with a fade-in show, a scale loop and a fade-out
    // hide of 1 s each unless a test changes them.
    template <typename V = UIViewAnimationEvents>
    V* View(const char* name) {
        engine::SceneObject* o = MakeWidget(name, canvasObject);
        // Inactive before the view goes on: views show on activation by default, so on an active
        // object the show could start before the settings below are written.
        o->SetActive(false);
        o->AddComponent<engine::CanvasGroup>();
        V* v = o->template AddComponent<V>();
        v->OnShow.Fade.enabled = true;
        // From makes Alpha the start value, so the show fades from 0 up to the group's own alpha.
        // The hide below leaves its Method alone, and there 0 is the value it ends on.
        v->OnShow.Fade.Method = AnimationMethod::From;
        v->OnShow.Fade.Alpha = 0;
        v->Loop.Scale.enabled = true;
        v->Loop.Scale.Scale = {1.1f, 1.1f, 1};
        v->OnHide.Fade.enabled = true;
        v->OnHide.Fade.Alpha = 0;
        return v;
    }
    engine::SceneObject* canvasObject = nullptr;
};

TEST_F(UIViewAnimationEventsTest, ApplyDefaultsMakesShowAndHideOnceAndTheLoopPingPong) {
    // Built without an object or a scene, so the defaults have to be in place once the constructor
    // returns.
    UIViewAnimationEvents v;
    EXPECT_EQ(v.StartBehavior, UIViewStartBehavior::ShowOnActivate);
    EXPECT_EQ(v.Loop.loopType, engine::LoopType::pingPong);
    EXPECT_EQ(v.OnShow.loopType, engine::LoopType::none);
    EXPECT_FALSE(v.OnShow.isLoopEditable);
    EXPECT_FALSE(v.OnHide.isLoopEditable);
    EXPECT_TRUE(v.Loop.isLoopEditable);
    EXPECT_TRUE(v.DisableOnHide);
}

TEST_F(UIViewAnimationEventsTest, ActivatingPlaysTheShowThenTheLoop) {
    auto* v = View("Panel");
    int shows = 0;
    v->OnShow.OnCompleteEvent.enabled = true;
    v->OnShow.OnCompleteEvent.Event.AddListener([&] { ++shows; });
    // Two rounds show that each activation plays the show once, and that switching the object off
    // in mid-loop leaves no scale behind for the next round.
    for (int round = 1; round <= 2; ++round) {
        v->Owner().SetActive(true);
        EXPECT_TRUE(v->Shown);
        // No frame has run since the activation, so the start alpha is written inside SetActive.
        EXPECT_EQ(v->Owner().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
        RunFor(1.05);
        EXPECT_EQ(shows, round);
        RunFor(0.5);
        EXPECT_GT(v->Owner().GetTransform().LocalScale().x, 1.01f);  // idling
        v->Owner().SetActive(false);
        EXPECT_FALSE(v->Shown);
        EXPECT_EQ(v->Owner().GetTransform().LocalScale().x, 1.0f);
    }
}

TEST_F(UIViewAnimationEventsTest, ShowOfAnInactiveViewPlaysItsAnimationOnce) {
    auto* v = View("Panel");
    int starts = 0;
    v->OnShow.OnStartEvent.enabled = true;
    v->OnShow.OnStartEvent.Event.AddListener([&] { ++starts; });
    v->Show();  // the enable step shows too; its tweens are stopped before they run
    RunFor(1.05);
    EXPECT_EQ(starts, 1);
    // Without an enabled animation the show's events run twice.
    auto* bare = View("Bare");
    bare->OnShow.Fade.enabled = false;
    int bareStarts = 0;
    bare->OnShow.OnStartEvent.enabled = true;
    bare->OnShow.OnStartEvent.Event.AddListener([&] { ++bareStarts; });
    // No frame runs before the check, so both start events fire inside this call: one from the
    // enable step and one from Show itself.
    bare->Show();
    EXPECT_EQ(bareStarts, 2);
}

TEST_F(UIViewAnimationEventsTest, HideWithoutAnAnimationHidesAtOnce) {
    auto* v = View("Panel");
    v->OnHide.enabled = false;
    // The object goes inactive even with this flag off: without a hide animation it does not keep
    // the object on.
    v->DisableOnHide = false;
    v->Owner().SetActive(true);
    v->Hide();
    EXPECT_FALSE(v->Owner().ActiveSelf());
}

TEST_F(UIViewAnimationEventsTest, HideIsOnceAndShowWaitsForItsEnd) {
    auto* v = View("Panel");
    int hides = 0;
    v->OnHide.OnStartEvent.enabled = true;
    v->OnHide.OnStartEvent.Event.AddListener([&] { ++hides; });
    v->Owner().SetActive(true);
    RunFor(1.5);
    v->Hide();
    RunFor(0.3);
    // If this second call restarted the fade, the hide would end 1.3 s after the first call. The
    // check below comes at 0.3 + 0.8 = 1.1 s and would find the object still active.
    v->Hide();
    v->Show();  // ignored: still shown while hiding
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(v->DidHide);
    RunFor(0.8);
    EXPECT_FALSE(v->Owner().ActiveSelf());
    EXPECT_FALSE(v->Shown);
}

TEST_F(UIViewAnimationEventsTest, AViewThatStaysAfterItsHideIsResetAndShowsAgain) {
    auto* v = View("Panel");
    v->DisableOnHide = false;
    v->Owner().SetActive(true);
    RunFor(1.2);
    v->Hide();
    RunFor(1.1);
    EXPECT_TRUE(v->Owner().ActiveSelf());
    EXPECT_FALSE(v->Shown);
    EXPECT_EQ(v->Owner().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(v->Owner().GetTransform().LocalScale().x, 1.0f);
    int shows = 0;
    v->OnShow.OnStartEvent.enabled = true;
    v->OnShow.OnStartEvent.Event.AddListener([&] { ++shows; });
    v->Show();
    EXPECT_EQ(v->Owner().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    Frames(1);
    EXPECT_EQ(shows, 1);
}

TEST_F(UIViewAnimationEventsTest, ClickWithoutAnimationStopsTheLoopUntilTheNextShow) {
    auto* b = View<UIButtonAnimationEvents>("Play");
    b->Owner().AddComponent<engine::Button>();
    b->Owner().SetActive(true);
    // The button was added after the view's create step: hook it as a scene would have.
    b->Owner().SetActive(false);
    b->Owner().SetActive(true);
    RunFor(1.5);
    // The 1 s show is over by now, so the loop is what is counted. Without this check the zero
    // counts below would also pass for a view that never idled.
    ASSERT_GT(engine::Tween::Count(b->Owner()), 0u);
    b->OnClick.enabled = false;
    b->targetButtonOnClick();
    EXPECT_EQ(engine::Tween::Count(b->Owner()), 0u);
    EXPECT_EQ(b->Owner().GetTransform().LocalScale().x, 1.0f);
    RunFor(2);
    EXPECT_EQ(engine::Tween::Count(b->Owner()), 0u);
}

TEST_F(UIViewAnimationEventsTest, ButtonAndToggleAnimateOnUse) {
    engine::SceneObject* bo = MakeWidget("Play", canvasObject);
    // The button goes on before the view here, so no switch off and on is needed to hook it.
    auto* button = bo->AddComponent<engine::Button>();
    auto* b = bo->AddComponent<UIButtonAnimationEvents>();
    b->OnShow.enabled = false;
    b->OnClick.Scale.enabled = true;
    b->OnClick.Scale.ScaleEffect = AnimationEffect::Punch;
    b->OnClick.Scale.Scale = {0.2f, 0.2f, 0};
    int clicks = 0;
    b->OnClick.OnCompleteEvent.enabled = true;
    b->OnClick.OnCompleteEvent.Event.AddListener([&] { ++clicks; });
    Frames(1);
    button->Press();
    RunFor(1.05);
    EXPECT_EQ(clicks, 1);

    engine::SceneObject* to = MakeWidget("Sound", canvasObject);
    auto* toggle = to->AddComponent<engine::Toggle>();
    auto* t = to->AddComponent<UIToggleAnimationEvents>();
    t->OnShow.enabled = false;
    t->OnValueChange.Rotate.enabled = true;
    t->OnValueChange.Rotate.Rotate = {0, 0, 90};
    int changes = 0;
    t->OnValueChange.OnStartEvent.enabled = true;
    t->OnValueChange.OnStartEvent.Event.AddListener([&] { ++changes; });
    Frames(1);
    toggle->SetIsOn(false);
    // Lets the first turn finish before the second change. Each direction counts once, which gives
    // the two start events.
    RunFor(1.05);
    toggle->SetIsOn(true);
    RunFor(1.05);
    EXPECT_EQ(changes, 2);
}

}  // namespace
