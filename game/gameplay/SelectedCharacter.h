#pragma once

#include "engine/core/Component.h"

namespace game {

// Sits on the "GameController" object: the object the player controls now, the farmer on
// foot or the vehicle being driven. The map markers' edge indicators measure from it.
class SelectedCharacter : public engine::Component {
    CROPLINE_COMPONENT(SelectedCharacter, engine::Component)
public:
    engine::ObjectHandle SCharacter;

    // The "SetTarget" message on getting in and out.
    void SetTarget(engine::SceneObject* go);

    static void Bind(engine::TypeBuilder<SelectedCharacter>& t);
};

}  // namespace game
