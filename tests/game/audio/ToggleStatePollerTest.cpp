/*
 * Checks that the poller shows one of two objects to match the toggle on its own object, and that
 * it does so when a frame runs, not at the press itself.
 */
#include "game/audio/ToggleStatePoller.h"

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class ToggleStatePollerTest : public audiotest::AudioTest {};

TEST_F(ToggleStatePollerTest, FollowsTheToggleOnTheNextFrame) {
    engine::SceneObject* o = Make("Switch");
    auto* toggle = o->AddComponent<engine::Toggle>();
    auto* handler = o->AddComponent<ToggleStatePoller>();
    engine::SceneObject* on = Make("OnIcon");
    engine::SceneObject* off = Make("OffIcon");
    handler->OnOn = on->Handle();
    handler->OnOff = off->Handle();
    Frames(1);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    toggle->Press();
    EXPECT_TRUE(on->ActiveSelf());  // not yet
    Frames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // Only one object set: the other is left alone.
    handler->OnOn = {};
    // Turns the toggle back on: the off icon is hidden, but with OnOn empty nothing shows the on
    // icon again.
    toggle->Press();
    Frames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

}  // namespace
}  // namespace game
