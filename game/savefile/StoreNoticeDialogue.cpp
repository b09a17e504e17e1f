#include "game/savefile/StoreNoticeDialogue.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(StoreNoticeDialogue)

void StoreNoticeDialogue::Bind(engine::TypeBuilder<StoreNoticeDialogue>& t) {
    t.Field("Body", &StoreNoticeDialogue::Body).Method("Done", &StoreNoticeDialogue::Done);
}

void StoreNoticeDialogue::ShowMessage(const std::string& message) {
    if (engine::Text* body = Body.Get()) {
        body->text = message;
        return;
    }
    // The sentence is in the log already (the store logs every problem); say why it is not
    // on screen.
    engine::Log::Warning("StoreNoticeDialogue on " + Owner().Path() +
                         " has no Body text; the notice is not shown: " + message);
}

void StoreNoticeDialogue::Done() {
    if (!Owner().IsDestroyPending()) {
        engine::World::Current().Destroy(Owner());
    }
}

bool StoreNoticeDialogue::IsClosed() const {
    return Owner().IsDestroyPending();
}

}  // namespace game
