#pragma once

#include "engine/core/Component.h"

namespace game {

// Shows a panel on the first visit of a scene only. On start it looks up the scene's own
// name as a stored key: present, the panel `OnLoad` is hidden; absent, the panel is shown
// and 1 is stored under that name, so it never shows again in that scene, across launches.
// Each scene name counts on its own.
class FirstTimeSceneLoad : public engine::Component {
    CROPLINE_COMPONENT(FirstTimeSceneLoad, engine::Component)
public:
    engine::ObjectHandle OnLoad;

    static void Bind(engine::TypeBuilder<FirstTimeSceneLoad>& t);

protected:
    void Start() override;
};

}  // namespace game
