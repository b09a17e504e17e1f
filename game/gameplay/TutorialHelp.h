#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeBuilder.h"

namespace game {

// One step of the step tutorial: the hint shown for it (after `Delay` seconds), the control
// it teaches (shown with the hint; every step's control is revealed when the tutorial
// ends) and what to show once the step is done.
struct TutorialHelp {
    CROPLINE_RECORD(TutorialHelp)

    engine::ObjectHandle HelpGO;
    engine::ObjectHandle ControlGO;       // optional
    engine::ObjectHandle GoOnCompletion;  // optional
    float Delay = 0.0f;

    static void Bind(engine::TypeBuilder<TutorialHelp>& t);
};

}  // namespace game
