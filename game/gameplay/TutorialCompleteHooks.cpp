/*
 * Passes each tutorial control's first use to the TutorialManager as a step number, and leaves it
 * to the manager to decide whether the report counts. The manager reads the number as a zero-based
 * index, so 1 means the second entry of its list.
 */
#include "game/gameplay/TutorialCompleteHooks.h"

#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT_AS(TutorialCompleteHooks, "TutorialCompleteTests")

void TutorialCompleteHooks::Bind(engine::TypeBuilder<TutorialCompleteHooks>& t) {
    t.Field("Manager", &TutorialCompleteHooks::Manager)
        .Method("DriveCarPressed", &TutorialCompleteHooks::DriveCarPressed)
        .Method("RacePressed", &TutorialCompleteHooks::RacePressed)
        .Method("BrakePressed", &TutorialCompleteHooks::BrakePressed)
        .Method("ControlCarPressed", &TutorialCompleteHooks::ControlCarPressed)
        .Method("AllHelpDone", &TutorialCompleteHooks::AllHelpDone);
}

// With no manager to reach, the report is dropped silently.
void TutorialCompleteHooks::Complete(int step) {
    if (TutorialManager* manager = Manager.Get()) {
        manager->TutorialHelpDidCompleted(step);
    }
}

void TutorialCompleteHooks::DriveCarPressed() {
    Complete(1);
}
void TutorialCompleteHooks::RacePressed() {
    Complete(2);
}
void TutorialCompleteHooks::BrakePressed() {
    Complete(3);
}
void TutorialCompleteHooks::ControlCarPressed() {
    Complete(4);
}

void TutorialCompleteHooks::AllHelpDone() {
    engine::World::Current().Destroy(*this);
}

}  // namespace game
