#include "game/sceneflow/ZEKTStartLoading.h"

#include "engine/core/SceneObject.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class ZEKTStartLoadingTest : public sceneflowtest::World {};

// The splash waits its animation time plus 0.2 s, then switches directly.
TEST_F(ZEKTStartLoadingTest, SwitchesDirectlyAfterTheAnimationTimeAndAFifthOfASecond) {
    auto* splash = world.ActiveScene().CreateObject("Splash")->AddComponent<ZEKTStartLoading>();
    EXPECT_EQ(splash->SceneToLoad, "MainMenu");
    EXPECT_EQ(splash->AnimationTime, 1.0f);
    splash->SceneToLoad = "Target";
    splash->AnimationTime = 0.5f;
    const int frames = FramesUntilScene("Target");
    EXPECT_GE(frames, 42);  // 0.7 s
    EXPECT_LE(frames, 43);
}

}  // namespace
}  // namespace game
