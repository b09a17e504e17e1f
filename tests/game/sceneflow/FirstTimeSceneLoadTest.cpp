/*
 * Covers a welcome panel that shows only on the first visit to a scene, with each visit remembered
 * under a stored key of that scene. Visit loads a scene, runs a frame and reports whether the
 * panel is active, so the order of calls within a test matters. The last test repeats this over
 * two runs of the game.
 */
#include "game/sceneflow/FirstTimeSceneLoad.h"

#include "engine/core/SceneObject.h"
#include "game/base/StoredKeys.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class FirstTimeSceneLoadTest : public sceneflowtest::World {
protected:
    // Loads `scene` and lets it start; whether its welcome panel shows.
    bool Visit(const std::string& scene) {
        EXPECT_TRUE(engine::SceneManager::LoadNow(scene));
        Frame();
        return world.ActiveScene().Root().FindChild("Welcome")->ActiveSelf();
    }
};

TEST_F(FirstTimeSceneLoadTest, ShowsThePanelOnTheFirstVisitOfEachSceneOnly) {
    EXPECT_TRUE(Visit("Farmhouse"));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SceneFirstVisit("Farmhouse")), 1);
    // Checked before Barn is loaded: the visit to Farmhouse must mark its own key only.
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::SceneFirstVisit("Barn")));
    EXPECT_TRUE(Visit("Barn"));
    EXPECT_FALSE(Visit("Farmhouse"));
    EXPECT_FALSE(Visit("Barn"));
}

TEST_F(FirstTimeSceneLoadTest, WithoutAPanelNothingIsMarked) {
    world.ActiveScene().CreateObject("Visit")->AddComponent<FirstTimeSceneLoad>();
    Frame();
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::SceneFirstVisit(world.ActiveScene().Name())));
    EXPECT_TRUE(Logged("FirstTimeSceneLoad on /Visit has no OnLoad panel"));
}

// Across launches: a second process on the same saved game sees both scenes as visited.
TEST(FirstTimeSceneLoadRun, ThePanelStaysHiddenInALaterLaunch) {
    const std::string data = sceneflowtest::DataDir("first-visit");
    std::string out;
    ASSERT_EQ(sceneflowtest::RunGame("first_visit_first_launch.script", data, true, out), 0) << out;
    // Emptied so that a failure message from the second launch cannot carry text from the first.
    out.clear();
    EXPECT_EQ(sceneflowtest::RunGame("first_visit_second_launch.script", data, false, out), 0)
        << out;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace game
