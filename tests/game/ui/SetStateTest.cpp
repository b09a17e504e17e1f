/*
 * Lets a SetState on one object drive a flag of an Animator on another, and samples the flag
 * around the moments it should change.
 */
#include "game/ui/SetState.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/anim/Animator.h"

namespace {

class SetStateTest : public uifw::WorldTest {
protected:
    void State(float delay, float duration) {
        animator = Make("Farmer")->AddComponent<engine::Animator>();
        // The cue is given no flag name, so the parameter declared here has to be the one it sets
        // by itself.
        engine::AnimatorParameter look;
        look.name = "LookLeft";
        look.type = engine::AnimatorParameterType::Bool;
        animator->parameters.push_back(look);
        auto* s = Make("Cue")->AddComponent<game::SetState>();
        s->Anim = animator;
        s->Delay = delay;
        s->Duration = duration;
    }
    engine::Animator* animator = nullptr;
};

TEST_F(SetStateTest, SetsTheFlagAfterItsDelayAndTurnsItBack) {
    State(0.5f, 3.0f);
    // The samples fall at 0.45, 0.55, 3.45 and 3.55 s, around the change at 0.5 s and the return
    // at 0.5 + 3 s.
    RunFor(0.45, 0.01f);
    EXPECT_FALSE(animator->GetBool("LookLeft"));
    RunFor(0.1, 0.01f);
    EXPECT_TRUE(animator->GetBool("LookLeft"));
    RunFor(2.9, 0.01f);
    EXPECT_TRUE(animator->GetBool("LookLeft"));
    RunFor(0.1, 0.01f);
    EXPECT_FALSE(animator->GetBool("LookLeft"));
}

TEST_F(SetStateTest, ANegativeDurationNeverTurnsItBack) {
    State(0.0f, -1.0f);
    RunFor(20);
    EXPECT_TRUE(animator->GetBool("LookLeft"));
}

}  // namespace
