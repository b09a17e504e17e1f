#include "game/gameplay/TutorialCompleteHooks.h"

#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TutorialCompleteTests)

void TutorialCompleteTests::Bind(engine::TypeBuilder<TutorialCompleteTests>& t) {
    t.Field("Manager", &TutorialCompleteTests::Manager)
        .Method("DriveCarPressed", &TutorialCompleteTests::DriveCarPressed)
        .Method("RacePressed", &TutorialCompleteTests::RacePressed)
        .Method("BrakePressed", &TutorialCompleteTests::BrakePressed)
        .Method("ControlCarPressed", &TutorialCompleteTests::ControlCarPressed)
        .Method("AllHelpDone", &TutorialCompleteTests::AllHelpDone);
}

void TutorialCompleteTests::Complete(int step) {
    if (TutorialManager* manager = Manager.Get()) {
        manager->TutorialHelpDidCompleted(step);
    }
}

void TutorialCompleteTests::DriveCarPressed() {
    Complete(1);
}
void TutorialCompleteTests::RacePressed() {
    Complete(2);
}
void TutorialCompleteTests::BrakePressed() {
    Complete(3);
}
void TutorialCompleteTests::ControlCarPressed() {
    Complete(4);
}

void TutorialCompleteTests::AllHelpDone() {
    engine::World::Current().Destroy(*this);
}

}  // namespace game
