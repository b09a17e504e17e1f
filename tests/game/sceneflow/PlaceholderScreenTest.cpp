#include "game/sceneflow/PlaceholderScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/sceneflow/SceneNames.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class PlaceholderScreenTest : public sceneflowtest::World {
protected:
    PlaceholderScreenTest() : sceneflowtest::World(true) {}

    std::vector<engine::Button*> Buttons() {
        return world.ActiveScene().Root().GetComponentsInChildren<engine::Button>(true);
    }
    // Where the button's click says it goes.
    static std::string Destination(const engine::Button& button, const PlaceholderScreen& screen) {
        const auto& calls = button.onClick.PersistentCalls();
        if (calls.size() != 1) {
            return "?";
        }
        if (calls[0].method == "GoBack") {
            return screen.BackScene;
        }
        const std::string* arg = calls[0].argument.As<std::string>();
        return arg ? *arg : "?";
    }
    // Presses the button and runs frames until the screen is replaced by a scene other than
    // the loading scene; that scene's name.
    std::string PressAndFollow(engine::Button& button) {
        engine::ObjectHandle screen = button.Owner().Handle();
        button.Press();
        for (int i = 0; i < 300; ++i) {
            Frame();
            const std::string now = engine::SceneManager::ActiveSceneName();
            if (!screen.Get() && now != SceneNames::LoadingAnimated) {
                return now;
            }
        }
        return "(still " + engine::SceneManager::ActiveSceneName() + ")";
    }
};

// Every stand-in screen of the build says what it is, and each of its buttons, back button
// included, leads to the scene it names. Scenes that have their real content already carry
// no PlaceholderScreen and are skipped.
TEST_F(PlaceholderScreenTest, EveryStandInScreensButtonsLeadWhereTheySay) {
    int screens = 0;
    for (const std::string& scene : engine::SceneManager::BuildScenes()) {
        ASSERT_TRUE(engine::SceneManager::LoadNow(scene));
        if (!world.FindObjectOfType<PlaceholderScreen>()) {
            continue;
        }
        SCOPED_TRACE(scene);
        ++screens;
        engine::SceneObject* description = world.FindObject("/Canvas/Card/Description");
        ASSERT_NE(description, nullptr);
        EXPECT_FALSE(description->GetComponent<engine::Text>()->text.empty());
        const std::size_t count = Buttons().size();
        ASSERT_GT(count, 0u);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_TRUE(engine::SceneManager::LoadNow(scene));
            Frame();
            engine::Button& button = *Buttons()[i];
            const std::string expected =
                Destination(button, *world.FindObjectOfType<PlaceholderScreen>());
            SCOPED_TRACE(button.Owner().Path() + " → " + expected);
            EXPECT_TRUE(SceneNames::InBuild(expected));
            EXPECT_EQ(PressAndFollow(button), expected);
        }
    }
    EXPECT_GT(screens, 0);
}

}  // namespace
}  // namespace game
