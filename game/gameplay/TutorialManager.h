#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/TutorialHelp.h"

namespace game {

// A step tutorial that moves strictly forward. Each step's hint shows after its delay; the
// step is done when its control reports completion, which shows the step's completion
// object and schedules the next step. A completion of a step other than the current one is
// ignored, except that completing the last step always finishes the tutorial: its screen
// objects go, every step's control is revealed and the manager removes itself.
class TutorialManager : public engine::Component {
    CROPLINE_COMPONENT(TutorialManager, engine::Component)
public:
    std::vector<TutorialHelp> Tutorial;
    std::int32_t CurrentHelpToShowShownIndex = 0;
    engine::ObjectHandle TutorialUIParent;

    void TutorialHelpDidCompleted(int ind);
    // Makes step `ind` current and shows its hint after its delay; an index outside the
    // list does nothing.
    void ScheduleHelpWithIndex(int ind);
    void ShowHelp();
    void AllHelpDone();

    static void Bind(engine::TypeBuilder<TutorialManager>& t);

protected:
    void Start() override;

private:
    const TutorialHelp* Step(int index) const;
    bool done_ = false;
};

}  // namespace game
