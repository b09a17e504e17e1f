#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/gameplay/TutorialManager.h"

namespace game {

// Completion hooks of the driving tutorial: the controls it teaches call these when the
// player first uses them.
class TutorialCompleteHooks : public engine::Component {
    CROPLINE_COMPONENT(TutorialCompleteHooks, engine::Component)
public:
    engine::ComponentRef<TutorialManager> Manager;

    void DriveCarPressed();    // step 1
    void RacePressed();        // step 2
    void BrakePressed();       // step 3
    void ControlCarPressed();  // step 4
    // Removes this component: the tutorial needs no more reports.
    void AllHelpDone();

    static void Bind(engine::TypeBuilder<TutorialCompleteHooks>& t);

private:
    void Complete(int step);
};

}  // namespace game
