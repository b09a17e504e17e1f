#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a button that quits the game: hidden on creation where the game cannot end itself
// (in a browser a page cannot close its tab, so the button would leave a dead page).
class QuitButton : public engine::Component {
    CROPLINE_COMPONENT(QuitButton, engine::Component)
public:
    static void Bind(engine::TypeBuilder<QuitButton>& t);

protected:
    void Awake() override;
};

}  // namespace game
