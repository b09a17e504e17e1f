#include "game/sceneflow/ZEKTApplication.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "game/base/StoredKeys.h"
#include "game/sceneflow/SceneLoader.h"
#include "game/sceneflow/ZEKTSceneManager.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

// On the game's own content: the loading scenes are real scenes of the build.
class ZEKTApplicationTest : public sceneflowtest::World {
protected:
    ZEKTApplicationTest() : sceneflowtest::World(true) {}
};

// Each entry point hands the name over under the stored key and switches directly to its
// loading scene, without checking the name.
TEST_F(ZEKTApplicationTest, EntryPointsHandTheNameToTheirLoadingScene) {
    struct Case {
        std::function<void()> call;
        const char* handedOver;
        const char* loadingScene;
    };
    auto button = [this](const std::string& name) {
        auto* loader = world.ActiveScene().CreateObject("Button")->AddComponent<SceneLoader>();
        loader->CallMethod("LoadScene", engine::Value(name));
    };
    const Case cases[] = {
        {[] { ZEKTApplication::LoadLevel("Store"); }, "Store", "ZEKTInGameLoadingAnimated"},
        {[] { ZEKTSceneManager::LoadLevel("Gameplay"); }, "Gameplay",
         "ZEKTInGameLoadingAnimated_Racing_01"},
        {[&] { button("GamePlay"); }, "GamePlay", "ZEKTInGameLoadingAnimated"},
        {[] { ZEKTSceneManager::LoadLevel("", "ZEKTInGameLoading"); }, "", "ZEKTInGameLoading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadingScene);
        c.call();
        EXPECT_EQ(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName), c.handedOver);
        EXPECT_EQ(FramesUntilScene(c.loadingScene, 2), 1);
    }
}

TEST_F(ZEKTApplicationTest, MainMenuDisplayCountStartsAtZeroAndIsNotStored) {
    EXPECT_EQ(ZEKTApplication::MainMenuDisplayCount, 0);
    EXPECT_EQ(ZEKTSceneManager::MainMenuDisplayCount, 0);
    ++ZEKTApplication::MainMenuDisplayCount;
    EXPECT_FALSE(engine::PreferenceStore::HasKey("MainMenuDisplayCount"));
    ZEKTApplication::MainMenuDisplayCount = 0;
}

}  // namespace
}  // namespace game
