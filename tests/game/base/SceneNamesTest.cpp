#include "game/base/SceneNames.h"

#include <set>

#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class SceneNamesTest : public sceneflowtest::World {
protected:
    SceneNamesTest() : sceneflowtest::World(true) {}
};

// Every scene the game switches to by name is a scene of the build, every scene of the build
// but the first is reached by some route, and the build starts in the start-up scene, which
// nothing loads by name.
TEST_F(SceneNamesTest, EveryRouteLeadsToASceneOfTheBuild) {
    const std::vector<std::string> build = engine::SceneManager::BuildScenes();
    ASSERT_FALSE(build.empty());
    std::set<std::string_view> targets;
    for (const SceneLoadRoute& route : SceneNames::Routes()) {
        SCOPED_TRACE(std::string(route.scene) + " (" + std::string(route.loadedBy) + ")");
        EXPECT_TRUE(SceneNames::InBuild(route.scene));
        EXPECT_TRUE(engine::SceneManager::SceneExists(std::string(route.scene)));
        targets.insert(route.scene);
    }
    EXPECT_EQ(targets.count(build.front()), 0u);
    for (std::size_t i = 1; i < build.size(); ++i) {
        EXPECT_EQ(targets.count(build[i]), 1u) << build[i] << " has no route";
    }
    EXPECT_EQ(targets.count(SceneNames::FrameworkLevelSelection), 1u);
    EXPECT_EQ(targets.count("GamePlay"), 1u);
    EXPECT_EQ(targets.count("Gameplay"), 1u);  // a different scene
    EXPECT_FALSE(SceneNames::InBuild(""));
    EXPECT_FALSE(SceneNames::InBuild("gameplay"));  // names are exact
}

}  // namespace
}  // namespace game
