#pragma once

#include "engine/core/Component.h"

namespace game {

// Watcher of the information notice: places it once the start-up has found it due.
class InformationDialogueCheck : public engine::Component {
    CROPLINE_COMPONENT(InformationDialogueCheck, engine::Component)
public:
    engine::ObjectHandle InformationDialogue;          // the template
    engine::ObjectHandle InformationDialogueInstance;  // the placed copy

    static void Bind(engine::TypeBuilder<InformationDialogueCheck>& t);

protected:
    void Update() override;
};

}  // namespace game
