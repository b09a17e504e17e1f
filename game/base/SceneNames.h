#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// How a scene in the table is reached.
enum class SceneSwitch {
    Direct,        // a plain synchronous switch
    LoadingScene,  // through "ZEKTInGameLoadingAnimated" (ZEKTApplication::LoadLevel)
    Asynchronous,  // ASyncSceneLoader::DemoSceneLoadAsync, with the progress display
};

// One row of the scene-name table: a scene the game loads by name and who loads it.
struct SceneLoadRoute {
    std::string_view scene;
    std::string_view loadedBy;
    SceneSwitch how;
};

// The names of every scene the game loads, and the table of who loads them. Callers use
// these constants rather than literal texts. "GamePlay" (the farm) and "Gameplay" (the
// framework's template screens) are two different scenes. The first scene of the build (the
// start-up scene) is never loaded by name.
class SceneNames {
public:
    static constexpr std::string_view LoadingAnimated = "ZEKTInGameLoadingAnimated";
    static constexpr std::string_view LoadingRacing = "ZEKTInGameLoadingAnimated_Racing_01";
    // The plain loading scene (ZEKTInGameLoading: no delay, progress or fade).
    static constexpr std::string_view LoadingPlain = "ZEKTInGameLoading";
    static constexpr std::string_view MainMenu = "MainMenu";
    static constexpr std::string_view LevelSelection = "LevelSelection";
    static constexpr std::string_view GamePlay = "GamePlay";
    static constexpr std::string_view Gameplay = "Gameplay";
    // The framework's selection screen of bonus levels. The farm's own "LevelSelection"
    // keeps its name, so the framework screen is hosted under a name of its own.
    static constexpr std::string_view FrameworkLevelSelection = "FrameworkLevelSelection";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view ProductPurchase = "ProductPurchase";
    static constexpr std::string_view AdsTestScene = "AdsTestScene";

    // Every fixed route of the table, in its order. Routes whose target is a stored value
    // or a designer-set name ("StoreBackScene", a back key handler's scene) are not listed.
    static std::span<const SceneLoadRoute> Routes();

    // True when `name` is one of the scenes listed in content/build.json.
    static bool InBuild(std::string_view name);
};

}  // namespace game
