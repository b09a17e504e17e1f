/*
 * Binds a step's settings by name; as a plain record it is not registered as a component.
 */
#include "game/gameplay/TutorialHelp.h"

namespace game {

void TutorialHelp::Bind(engine::TypeBuilder<TutorialHelp>& t) {
    t.Field("HelpGO", &TutorialHelp::HelpGO)
        .Field("ControlGO", &TutorialHelp::ControlGO)
        .Field("GoOnCompletion", &TutorialHelp::GoOnCompletion)
        .Field("Delay", &TutorialHelp::Delay);
}

}  // namespace game
