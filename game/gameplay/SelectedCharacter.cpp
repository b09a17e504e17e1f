/*
 * Holds the handle of the controlled object, which MidPoint reads every frame.
 */
#include "game/gameplay/SelectedCharacter.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SelectedCharacter)

void SelectedCharacter::Bind(engine::TypeBuilder<SelectedCharacter>& t) {
    t.Field("SCharacter", &SelectedCharacter::SCharacter)
        .Method("SetTarget", &SelectedCharacter::SetTarget);
}

void SelectedCharacter::SetTarget(engine::SceneObject* go) {
    // Null empties the handle, and the indicators then stop updating.
    SCharacter = go ? go->Handle() : engine::ObjectHandle{};
}

}  // namespace game
