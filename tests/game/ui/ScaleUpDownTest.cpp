/*
 * Checks the swing first as a plain function of time, on a component without an object, and then
 * on a running object. The case at 3 s lies 1 s into the second swing, which shows that it
 * repeats.
 */
#include "game/ui/ScaleUpDown.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"

namespace {

class ScaleUpDownTest : public uifw::WorldTest {};

TEST_F(ScaleUpDownTest, SwingsBetweenOneAndOnePointOneInTwoSeconds) {
    game::ScaleUpDown s;
    struct Case {
        double time;
        float scale;
    };
    for (Case c : {Case{0, 1.0f}, Case{0.5, 1.05f}, Case{1, 1.1f}, Case{1.5, 1.05f}, Case{2, 1.0f},
                   Case{3, 1.1f}}) {
        EXPECT_NEAR(s.ScaleAt(c.time), c.scale, 1e-5) << c.time;
    }
    engine::SceneObject* o = Make("Coin");
    o->AddComponent<game::ScaleUpDown>();
    RunFor(1.0, 0.01f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.1f, 0.002f);
    EXPECT_EQ(o->GetTransform().LocalScale().x, o->GetTransform().LocalScale().z);
}

}  // namespace
