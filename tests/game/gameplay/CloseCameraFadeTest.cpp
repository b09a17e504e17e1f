/*
 * Checks that a mesh turns transparent as the main camera comes near and is no longer drawn when
 * it is too close. The camera is found through its MainCamera tag, so the fixture tags it before a
 * frame runs. The fade works on the MeshRenderer of its own object, and switches itself off if
 * there is none.
 */
#include "game/gameplay/CloseCameraFade.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class CloseCameraFadeTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        engine::SceneObject* cam = Make("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        mesh = Make("FarmerMesh");
        drawn = mesh->AddComponent<engine::MeshRenderer>();
        fade = mesh->AddComponent<CloseCameraFade>();
    }
    void CameraAt(float distance) {
        camera->GetTransform().SetPosition({0, 0, -distance});
        Frames(1);
    }
    engine::Camera* camera = nullptr;
    engine::SceneObject* mesh = nullptr;
    engine::MeshRenderer* drawn = nullptr;
    CloseCameraFade* fade = nullptr;
};

TEST_F(CloseCameraFadeTest, MeshFadesNearTheCameraAndHidesWhenTooClose) {
    CameraAt(3.0f);
    EXPECT_TRUE(drawn->Enabled());
    EXPECT_FLOAT_EQ(drawn->color.a, 1.0f);
    CameraAt(1.5f);
    EXPECT_TRUE(drawn->Enabled());
    // The expected values fit a ramp between distances 1 and 2: 1.5 lies halfway, so alpha is 0.5,
    // and 0.9 is below the ramp, so the renderer is off.
    EXPECT_NEAR(drawn->color.a, 0.5f, 1e-5f);
    CameraAt(0.9f);
    EXPECT_FALSE(drawn->Enabled());
    // Moving away has to switch the renderer back on as well as restore its alpha.
    CameraAt(2.0f);
    EXPECT_TRUE(drawn->Enabled());
    EXPECT_FLOAT_EQ(drawn->color.a, 1.0f);
}

TEST_F(CloseCameraFadeTest, MissingRendererSwitchesTheFadeOff) {
    engine::SceneObject* bare = Make("Bare");
    auto* lone = bare->AddComponent<CloseCameraFade>();
    Frames(1);
    EXPECT_FALSE(lone->Enabled());
    EXPECT_TRUE(Logged("No renderer assigned. Please correct and restart."));
    // The fixture's own fade has a renderer and must keep running.
    EXPECT_TRUE(fade->Enabled());
}

}  // namespace
}  // namespace game
