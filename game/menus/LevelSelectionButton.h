#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// A level button of the framework's selection screen: locking makes the button and the
// toggle on its object (where present) non-interactable and shows `Lock`; unlocking does
// the reverse.
class LevelSelectionButton : public engine::Component {
    CROPLINE_COMPONENT(LevelSelectionButton, engine::Component)
public:
    engine::ObjectHandle Lock;

    void LockButton();
    void UnlockButton();

    static void Bind(engine::TypeBuilder<LevelSelectionButton>& t);

private:
    void SetOpen(bool open);
};

}  // namespace game
