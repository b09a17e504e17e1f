/*
 * Runs a banner through its timed fades and reads the result from the flags of the HDK_UIFade
 * beside it. The checks sit a few hundredths of a second on either side of each expected moment,
 * so a fade that comes early or late fails.
 */
#include "game/ui/FadeInOutAdvanced.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "game/sceneflow/HDK_UIFade.h"

namespace {

class FadeInOutAdvancedTest : public uifw::WorldTest {
protected:
    // Hands the component out before any frame has run, so a test can still change its fields.
    engine::SceneObject* Banner(game::FadeInOutAdvanced** out) {
        engine::SceneObject* o = Make("Banner");
        o->AddComponent<engine::CanvasGroup>()->alpha = 0;
        fade = o->AddComponent<game::HDK_UIFade>();
        *out = o->AddComponent<game::FadeInOutAdvanced>();
        return o;
    }
    game::HDK_UIFade* fade = nullptr;
};

TEST_F(FadeInOutAdvancedTest, OneCycleWithTheDefaults) {
    game::FadeInOutAdvanced* f = nullptr;
    Banner(&f);
    const float dt = 0.01f;
    RunFor(0.99, dt);
    EXPECT_FALSE(fade->TextIn);
    RunFor(0.03, dt);
    EXPECT_TRUE(fade->TextIn);  // in at 1 s
    RunFor(1.96, dt);
    EXPECT_TRUE(fade->TextIn);
    RunFor(0.03, dt);
    EXPECT_TRUE(fade->TextOut);  // out at 3 s
    EXPECT_EQ(f->CyclesDone(), 1);
    RunFor(5, dt);
    EXPECT_TRUE(fade->TextOut);  // and it stays out
}

TEST_F(FadeInOutAdvancedTest, RepeatsItsCountAndThenGoes) {
    game::FadeInOutAdvanced* f = nullptr;
    engine::SceneObject* o = Banner(&f);
    f->Count = 2;
    f->SelfDestructAfter = true;
    // The banner destroys itself, which would leave the plain pointer dangling; the handle can
    // still be asked and then gives null.
    const engine::ObjectHandle handle = o->Handle();
    const float dt = 0.01f;
    RunFor(3.5, dt);  // in at 1, out at 3
    RunFor(1.0, dt);  // in again at 4
    EXPECT_TRUE(fade->TextIn);
    RunFor(2.0, dt);  // out at 6
    EXPECT_EQ(f->CyclesDone(), 2);
    EXPECT_TRUE(handle.Get());
    // The last fade out began at 6 s and takes a second, so the object is there at 6.5 s and gone
    // by 7.55 s.
    RunFor(1.05, dt);  // gone a fade later
    EXPECT_FALSE(handle.Get());
}

}  // namespace
