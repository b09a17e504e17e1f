#pragma once

#include "engine/core/Component.h"

namespace game {

// A closable dialogue (on its top object), such as the no-internet and no-video notices:
// Close restores the normal speed and removes the dialogue.
class DialogueHandler : public engine::Component {
    CROPLINE_COMPONENT(DialogueHandler, engine::Component)
public:
    void Close();

    static void Bind(engine::TypeBuilder<DialogueHandler>& t);
};

}  // namespace game
