/*
 * Checks that the fade moves a CanvasGroup's alpha by FadeSpeed per second of game time and stops
 * exactly at 0 and 1. FadeIn and FadeOut only choose the direction, and the frames run afterwards
 * do the change.
 */
#include "game/sceneflow/HDK_UIFade.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class HDK_UIFadeTest : public sceneflowtest::World {
protected:
    void SetUp() override {
        engine::SceneObject* o = world.ActiveScene().CreateObject("Black");
        group = o->AddComponent<engine::CanvasGroup>();
        fade = o->AddComponent<HDK_UIFade>();
    }
    engine::CanvasGroup* group = nullptr;
    HDK_UIFade* fade = nullptr;
};

TEST_F(HDK_UIFadeTest, FadesAtItsSpeedAndEndsExactlyOnTheLimits) {
    group->alpha = 0.0f;
    fade->FadeIn();
    EXPECT_TRUE(fade->TextIn);
    EXPECT_FALSE(fade->TextOut);
    Frames(20);
    EXPECT_NEAR(fade->GetAlpha(), 20 * 1.5f / 60.0f, 1e-5f);
    // Each frame adds 1.5 / 60 = 0.025. Forty such steps can end just short of 1 in float
    // arithmetic, so 41 are run before the exact comparison.
    Frames(21);
    EXPECT_EQ(fade->GetAlpha(), 1.0f);
    Frames(5);
    EXPECT_EQ(group->alpha, 1.0f);

    fade->FadeOut();
    EXPECT_FALSE(fade->TextIn);
    EXPECT_TRUE(fade->TextOut);
    Frames(41);
    EXPECT_EQ(fade->GetAlpha(), 0.0f);
}

TEST_F(HDK_UIFadeTest, FollowsGameTime) {
    group->alpha = 0.0f;
    fade->FadeSpeed = 3.0f;
    engine::Time::SetTimeScale(0.5f);
    fade->FadeIn();
    Frames(12);  // 0.1 s of game time
    // 12 frames are 0.2 s, halved to 0.1 s by the time scale, and 0.1 * 3 gives 0.3.
    EXPECT_NEAR(fade->GetAlpha(), 0.3f, 1e-5f);
    engine::Time::SetTimeScale(1e-6f);
    Frames(60);
    EXPECT_NEAR(fade->GetAlpha(), 0.3f, 1e-4f);
}

TEST_F(HDK_UIFadeTest, WithoutAnAlphaGroupItReportsAndStaysClear) {
    HDK_UIFade* lone = world.ActiveScene().CreateObject("Lone")->AddComponent<HDK_UIFade>();
    lone->FadeIn();
    Frames(3);
    EXPECT_FALSE(lone->HasGroup());
    EXPECT_EQ(lone->GetAlpha(), 0.0f);
    // Three frames ran, but the missing group is reported only once.
    EXPECT_EQ(CountLogged("HDK_UIFade on /Lone has no CanvasGroup to fade"), 1);
}

}  // namespace
}  // namespace game
