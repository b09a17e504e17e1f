/*
 * Closes a dialogue by setting the global time scale back to 1 and then destroying the object that
 * carries the component.
 */
#include "game/menus/DialogueHandler.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DialogueHandler)

void DialogueHandler::Bind(engine::TypeBuilder<DialogueHandler>& t) {
    t.Method("Close", &DialogueHandler::Close);
}

void DialogueHandler::Close() {
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

}  // namespace game
