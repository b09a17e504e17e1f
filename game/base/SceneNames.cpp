/*
 * Holds the fixed table of scene routes and answers whether a name belongs to the build. The two
 * are independent: the table is compile-time data that nothing here compares with the build, while
 * InBuild asks the scene manager at each call for a non-empty name.
 */
#include "game/base/SceneNames.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace game {

// The span views a function-local static, so it stays valid after the return and callers need not
// copy it.
std::span<const SceneLoadRoute> SceneNames::Routes() {
    using S = SceneSwitch;
    // The size is written out: a row beyond 19 does not compile, but a removed row would leave a
    // last entry with empty names and Direct.
    static constexpr std::array<SceneLoadRoute, 19> routes{{
        {LoadingAnimated, "ZEKTApplication::LoadLevel", S::Direct},
        {LoadingRacing, "ZEKTSceneManager::LoadLevel(name)", S::Direct},
        {MainMenu, "home button of the level selection", S::Direct},
        {MainMenu, "back button of the framework selection screen", S::LoadingScene},
        {MainMenu, "back buttons of the ad test scene", S::LoadingScene},
        {MainMenu, "ZEKTStartLoading::SceneToLoad (default)", S::Direct},
        {MainMenu, "LoadCustomSceneOnStartWithSceneName::SceneName (default)", S::Asynchronous},
        {LevelSelection, "play button of the main menu; home button of the farm", S::Direct},
        {LevelSelection, "play button of the garage; framework start and home buttons",
         S::LoadingScene},
        {GamePlay, "next button of the level selection; restart and next of the farm", S::Direct},
        {Gameplay, "next button of the framework selection screen; framework restart",
         S::LoadingScene},
        {Store, "store buttons of the framework main menu and selection screen", S::LoadingScene},
        {ProductPurchase, "products buttons of the framework main menu and selection screen",
         S::LoadingScene},
        {AdsTestScene, "the framework main menu's test entry", S::LoadingScene},
        {MainMenu, "exit-to-menu confirmation of the framework gameplay screens (default)",
         S::LoadingScene},
        {FrameworkLevelSelection, "the main menu's extras button (MainMenuHandler::LoadScene)",
         S::LoadingScene},
        {FrameworkLevelSelection, "home button of the framework gameplay screens", S::LoadingScene},
        {LoadingPlain, "scenes that switch without a progress display", S::Direct},
        {MainMenu, "the way back from a loading screen that cannot load its scene", S::Direct},
    }};
    return routes;
}

// The match is exact and case-sensitive, so "GamePlay" does not answer for "Gameplay".
bool SceneNames::InBuild(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    // Held in a local so that both iterators of the search come from the same vector.
    std::vector<std::string> scenes = engine::SceneManager::BuildScenes();
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

}  // namespace game
