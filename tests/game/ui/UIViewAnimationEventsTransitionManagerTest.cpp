// Groups of views shown and hidden together, and the timed move from one group to another.
#include "game/ui/UIViewAnimationEventsTransitionManager.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"

namespace {

using namespace game;

// Every group sits on a canvas of its own, and its one view is listed in Events by hand. The view
// shows at once; withHide chooses between hiding at once and shrinking to nothing first.
class TransitionTest : public uifw::WorldTest {
protected:
    // A group object holding a manager over one view of its own.
    UIViewAnimationEventsManager* Group(const char* name, bool withHide) {
        engine::SceneObject* g = MakeWidget(name, MakeCanvas());
        auto* manager = g->AddComponent<UIViewAnimationEventsManager>();
        engine::SceneObject* viewObject = MakeWidget("View", g);
        auto* view = viewObject->AddComponent<UIViewAnimationEvents>();
        view->OnShow.enabled = false;
        view->OnHide.enabled = withHide;
        view->OnHide.Scale.enabled = true;
        view->OnHide.Scale.Scale = {0, 0, 0};
        manager->Events.push_back(view);
        return manager;
    }
};

TEST_F(TransitionTest, ForwardFiresItsEventsAfterTheWaitsInGameTime) {
    auto* one = Group("One", false);
    auto* two = Group("Two", false);
    two->Owner().SetActive(false);
    auto* t = Make("Flow")->AddComponent<UIViewAnimationEventsTransitionManager>();
    t->View1 = one;
    t->View2 = two;
    t->View1HideDuration = 0.5f;
    t->View2ShowDuration = 0.3f;
    t->View2HideDuration = 0.5f;
    double hidAt = -1, shownAt = -1;
    t->ForwardOnHideEvent.AddListener([&] { hidAt = engine::Time::GameTime(); });
    t->ForwardOnShowEvent.AddListener([&] { shownAt = engine::Time::GameTime(); });
    Frames(1);
    const double start = engine::Time::GameTime();
    t->Forward();
    // The waits add up to 0.5 + 0.3 = 0.8 s, inside the 1 s run. A wait can only end on a frame,
    // so steps of 0.01 s keep each event within the 0.015 s tolerance.
    RunFor(1.0, 0.01f);
    EXPECT_NEAR(hidAt - start, 0.5, 0.015);
    EXPECT_NEAR(shownAt - hidAt, 0.3, 0.015);
    EXPECT_FALSE(one->Owner().ActiveSelf());
    EXPECT_TRUE(two->Owner().ActiveSelf());

    // With the game nearly paused the waits stretch with it.
    engine::Time::SetTimeScale(0.01f);
    bool back = false;
    t->BackwardOnShowEvent.AddListener([&] { back = true; });
    t->Backward();
    // 120 frames of 1/60 s are 2 s of real time but only 0.02 s of game time at scale 0.01, far
    // short of the 0.5 s set for the hide.
    Frames(120);
    EXPECT_FALSE(back);
    EXPECT_TRUE(two->Owner().ActiveSelf());
}

TEST_F(TransitionTest, ToggleHideShowShowsAgainOnlyWhatHidAtOnce) {
    auto* quick = Group("Quick", false);
    auto* slow = Group("Slow", true);
    auto* both = Make("Both")->AddComponent<UIViewAnimationEventsManager>();
    // The same two views now also belong to a second manager, which reaches them through this list
    // and not through the object tree.
    both->Events = {quick->Events[0], slow->Events[0]};
    both->Show();
    Frames(1);
    both->ToggleHideShow();
    EXPECT_TRUE(both->shown);
    EXPECT_TRUE(quick->Events[0]->Owner().ActiveSelf());  // hid at once, shown again
    EXPECT_TRUE(slow->Events[0]->DidHide);                // still hiding, ignored the show
    // Runs past the 1 s shrink: the slow view ends inactive although its manager counted as shown.
    RunFor(1.1);
    EXPECT_FALSE(slow->Events[0]->Owner().ActiveSelf());
}

}  // namespace
