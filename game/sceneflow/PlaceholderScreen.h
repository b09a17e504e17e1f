#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The buttons of a stand-in screen: a scene of the build whose real content is still to
// come. It says what the screen will be and keeps every route of the scene-name table
// walkable: back to `BackScene` (directly, or through the loading scene with
// `BackThroughLoadingScene`), and on to other scenes by name.
class PlaceholderScreen : public engine::Component {
    CROPLINE_COMPONENT(PlaceholderScreen, engine::Component)
public:
    std::string BackScene = "MainMenu";
    bool BackThroughLoadingScene = false;

    void GoBack();
    // A direct switch to `scene`.
    void Open(std::string scene);
    // A switch to `scene` through the loading scene.
    void OpenThroughLoadingScene(std::string scene);

    static void Bind(engine::TypeBuilder<PlaceholderScreen>& t);
};

}  // namespace game
