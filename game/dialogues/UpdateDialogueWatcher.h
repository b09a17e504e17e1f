#pragma once

#include "engine/core/Component.h"

namespace game {

// Watcher of the update prompt: places it once the start-up has found it due.
class UpdateDialogueWatcher : public engine::Component {
    CROPLINE_COMPONENT(UpdateDialogueWatcher, engine::Component)
public:
    engine::ObjectHandle UpdateDialogue;          // the template
    engine::ObjectHandle UpdateDialogueInstance;  // the placed copy

    static void Bind(engine::TypeBuilder<UpdateDialogueWatcher>& t);

protected:
    void Update() override;
};

}  // namespace game
