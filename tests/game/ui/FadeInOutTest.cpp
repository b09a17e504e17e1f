/*
 * Follows the alpha of a CanvasGroup through more than one pulse. At 0.5 per second the way from 1
 * to 0 takes 2 s and a whole pulse 4 s, so 5 s is halfway down again.
 */
#include "game/ui/FadeInOut.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class FadeInOutTest : public uifw::WorldTest {};

TEST_F(FadeInOutTest, PulsesFromVisibleToClearAndBackAtItsRate) {
    engine::SceneObject* o = Make("Hint");
    auto* group = o->AddComponent<engine::CanvasGroup>();
    o->AddComponent<game::FadeInOut>();  // TimeScale 0.5 per second
    const float dt = 0.01f;
    Frames(1, dt);
    RunFor(1.99, dt);
    EXPECT_NEAR(group->alpha, 0.0f, 0.011f);
    RunFor(0.02, dt);
    EXPECT_LE(group->alpha, 0.011f);
    RunFor(1.98, dt);
    EXPECT_NEAR(group->alpha, 1.0f, 0.011f);
    RunFor(1.0, dt);
    EXPECT_NEAR(group->alpha, 0.5f, 0.011f);  // on its way down again
}

}  // namespace
