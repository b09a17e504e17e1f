/*
 * Checks that a toggle's state picks which of two objects is active, both on a change and when the
 * handler is enabled again.
 */
#include "game/audio/ToggleHandler.h"

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class ToggleHandlerTest : public audiotest::AudioTest {};

TEST_F(ToggleHandlerTest, ShowsOneOfTwoObjectsAtOnceOnEveryChange) {
    engine::SceneObject* o = Hidden("Switch");
    auto* toggle = o->AddComponent<engine::Toggle>();
    auto* handler = o->AddComponent<ToggleHandler>();
    // The icons start opposite to the toggle's state, so the handler has to switch both.
    engine::SceneObject* on = Hidden("OnIcon");
    engine::SceneObject* off = Make("OffIcon");
    handler->onSceneObject = on->Handle();
    handler->offSceneObject = off->Handle();
    o->SetActive(true);  // the toggle starts on
    EXPECT_EQ(handler->valueToggle.Get(), toggle);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    toggle->Press();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // Changed while hidden: shown again, it shows the state.
    o->SetActive(false);
    // No listener hears this change, so only enabling can bring the icon back.
    toggle->SetIsOnWithoutNotify(true);
    o->SetActive(true);
    EXPECT_TRUE(on->ActiveSelf());
}

}  // namespace
}  // namespace game
