/*
 * Runs a list of hints as a one-way sequence: Start hides all step objects and schedules step 0,
 * the delayed ShowHelp reveals the current step, and a completion report for that step schedules
 * the next. CurrentHelpToShowShownIndex carries the step from the scheduling to ShowHelp, which
 * takes no argument. Once done_ is set, later reports and schedules do nothing.
 */
#include "game/gameplay/TutorialManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TutorialManager)

namespace {
using engine::SetShown;

}  // namespace

void TutorialManager::Bind(engine::TypeBuilder<TutorialManager>& t) {
    t.Field("Tutorial", &TutorialManager::Tutorial)
        .Field("CurrentHelpToShowShownIndex", &TutorialManager::CurrentHelpToShowShownIndex)
        .Field("TutorialUIParent", &TutorialManager::TutorialUIParent)
        .Method("TutorialHelpDidCompleted", &TutorialManager::TutorialHelpDidCompleted)
        .Method("ScheduleHelpWithIndex", &TutorialManager::ScheduleHelpWithIndex)
        .Method("ShowHelp", &TutorialManager::ShowHelp)
        .Method("AllHelpDone", &TutorialManager::AllHelpDone);
}

const TutorialHelp* TutorialManager::Step(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Tutorial.size()) {
        return nullptr;
    }
    return &Tutorial[static_cast<std::size_t>(index)];
}

void TutorialManager::Start() {
    CurrentHelpToShowShownIndex = 0;
    SetShown(TutorialUIParent, true);
    for (const TutorialHelp& step : Tutorial) {
        SetShown(step.HelpGO, false);
        SetShown(step.GoOnCompletion, false);
        SetShown(step.ControlGO, false);
    }
    ScheduleHelpWithIndex(0);
}

void TutorialManager::ScheduleHelpWithIndex(int ind) {
    const TutorialHelp* step = Step(ind);
    if (!step || done_) {
        return;
    }
    CurrentHelpToShowShownIndex = ind;
    // AllHelpDone cancels this call by the same string, so the two names must stay alike.
    Invoke("ShowHelp", step->Delay);
}

void TutorialManager::ShowHelp() {
    if (const TutorialHelp* step = Step(CurrentHelpToShowShownIndex)) {
        SetShown(step->HelpGO, true);
        SetShown(step->ControlGO, true);
    }
}

void TutorialManager::TutorialHelpDidCompleted(int ind) {
    if (done_) {
        return;
    }
    // For an empty list the size minus 1 is -1, so the emptiness check keeps a report of -1 from
    // ending the tutorial.
    const bool last = !Tutorial.empty() && ind == static_cast<int>(Tutorial.size()) - 1;
    if (last) {
        AllHelpDone();
    }
    // When the last step was also the current one this still runs after AllHelpDone, so its
    // completion object is shown; done_ then stops the scheduling.
    if (ind == CurrentHelpToShowShownIndex) {
        if (const TutorialHelp* step = Step(ind)) {
            SetShown(step->HelpGO, false);
            SetShown(step->GoOnCompletion, true);
        }
        ScheduleHelpWithIndex(ind + 1);
    }
}

void TutorialManager::AllHelpDone() {
    if (done_) {
        return;
    }
    done_ = true;
    // The last step may be reported while an earlier hint is waiting out its delay; without this
    // the hint could still come up after the end.
    CancelInvoke("ShowHelp");
    engine::World& world = engine::World::Current();
    if (engine::SceneObject* parent = TutorialUIParent.Get()) {
        world.Destroy(*parent);
    }
    for (const TutorialHelp& step : Tutorial) {
        SetShown(step.ControlGO, true);
    }
    world.Destroy(*this);
}

}  // namespace game
