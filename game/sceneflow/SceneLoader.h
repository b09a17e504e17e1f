#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A target for buttons: LoadScene(name) switches to `name` through the loading scene.
class SceneLoader : public engine::Component {
    CROPLINE_COMPONENT(SceneLoader, engine::Component)
public:
    void LoadScene(std::string name);

    static void Bind(engine::TypeBuilder<SceneLoader>& t);
};

}  // namespace game
