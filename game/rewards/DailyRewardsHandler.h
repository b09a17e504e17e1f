#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Offers the daily reward in its scene. On start, at most once per app run (whichever
// scene with a handler starts first), it checks whether a reward is due and then shows a
// copy of the dialogue template under its own object; the button shows it at any time.
// A reward is due on the first launch (nothing claimed yet), once strictly more than the
// configured hours have passed since the last claim, or when the stored claim time cannot
// be read. With daily rewards switched off in the gameplay settings the handler removes
// its object.
class DailyRewardsHandler : public engine::Component {
    CROPLINE_COMPONENT(DailyRewardsHandler, engine::Component)
public:
    engine::ObjectHandle DailyRewardDialogue;          // the template
    engine::ObjectHandle DailyRewardDialogueInstance;  // the shown copy
    std::int32_t NextDailyRewardToShowIndex = -1;
    float HoursToCheckBeforeNextReward = 24.0f;

    // Shows a copy of the dialogue (one at a time), without a new check.
    void ShowDailyRewardScreen();
    // A new check, then the dialogue whatever it says.
    void ShowDailyRewardScreenButtonPressed();
    // The check unless it already ran in this run; whether to show the dialogue.
    bool RefreshDailyRewardScreen();
    // The check: stores which reward may be claimed now (-1 for none) and whether to show.
    bool ForceRefreshDailyRewardScreen();

    static void Bind(engine::TypeBuilder<DailyRewardsHandler>& t);

protected:
    void Start() override;
};

}  // namespace game
