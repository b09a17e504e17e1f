#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Shows the screen's start-up dialogues one at a time. Each dialogue is still opened by
// its own component, by its own rule; this only holds back every dialogue but the first
// open one of `Dialogues` (names or paths, in the order they are to be met): a held
// dialogue is hidden and shown again, with its show animation, once every dialogue before
// it has closed (hidden or destroyed), so no dialogue due at start-up is lost.
class DialogueSequence : public engine::Component {
    CROPLINE_COMPONENT(DialogueSequence, engine::Component)
public:
    std::vector<std::string> Dialogues;

    static void Bind(engine::TypeBuilder<DialogueSequence>& t);

    // The dialogue now in front, or null when none of the list is open.
    engine::SceneObject* Current() const;

protected:
    void LateUpdate() override;

private:
    std::vector<engine::ObjectHandle> held_;  // one per entry of `Dialogues`
    engine::ObjectHandle current_;
};

}  // namespace game
