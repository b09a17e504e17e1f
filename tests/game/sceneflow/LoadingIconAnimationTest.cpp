#include "game/sceneflow/LoadingIconAnimation.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class LoadingIconAnimationTest : public sceneflowtest::World {};

// A loading icon keeps moving on real time, even in a game paused at a tiny time scale,
// and its pulse swells from the designed size and comes back to it.
TEST_F(LoadingIconAnimationTest, SpinsAndPulsesOnRealTime) {
    engine::SceneObject* icon = world.ActiveScene().CreateObject("Icon");
    icon->GetTransform().SetLocalScale({2, 2, 2});
    auto* anim = icon->AddComponent<LoadingIconAnimation>();
    anim->SpinSpeed = -90.0f;
    anim->PulseAmplitude = 0.5f;
    anim->PulsePeriod = 1.0f;
    engine::Time::SetTimeScale(1e-7f);
    Frames(30);  // half a period: the full swell
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 3.0f, 1e-3f);
    const float z = icon->GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 315.0f, 0.05f);  // -45 degrees
    Frames(30);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace game
