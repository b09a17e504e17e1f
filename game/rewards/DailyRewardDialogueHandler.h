#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/economy/ProductInfo.h"
#include "game/rewards/DailyReward.h"

namespace game {

// The daily reward dialogue (a copy made by DailyRewardsHandler): the whole cycle as a row
// of cells, the rewards already claimed in this cycle marked, today's reward highlighted
// and claimable, or, while nothing can be claimed, a countdown to the next reward that
// turns into the claim state by itself when it reaches zero. Claiming or closing destroys
// the dialogue.
class DailyRewardDialogueHandler : public engine::Component {
    CROPLINE_COMPONENT(DailyRewardDialogueHandler, engine::Component)
public:
    std::vector<DailyReward> Rewards;  // the cycle, in day order
    std::vector<ProductInfo>* Products = nullptr;
    std::int32_t CurrentDailyRewardToShowIndex = -100;
    float SecondsSinceLastLaunch = 0.0f;
    float SecondsElapsed = 0.0f;
    float HoursToCheckBeforeNextReward = 24.0f;
    engine::ComponentRef<engine::Text> TimeDisplay;
    engine::ObjectHandle Claim;    // the claim button
    engine::ObjectHandle NoClaim;  // shown while nothing can be claimed
    engine::ObjectHandle ClaimObjectGlow;
    engine::ObjectHandle RewardCell;         // the cell template, with a DailyRewardUI
    engine::ObjectHandle RewardCellsParent;  // the row; its parent is the viewport

    // Marks claimed cells and today's cell, shows the claim button or the countdown, and
    // scrolls the row so that the cell after the last claimed one is centred.
    void RefreshClaim();
    // One step of the countdown (after every frame while nothing can be claimed).
    void UpdateTime();
    // Stores the claim time, advances the cycle, gives today's reward, time scale 1, and
    // destroys the dialogue. Nothing while no reward can be claimed.
    void ClaimDailyReward();
    // Time scale 1 and destroys the dialogue without a claim.
    void CloseButtonPressed();

    // The countdown text of `seconds` left: hours (of the day), minutes and seconds, two
    // digits each at least ("07:03:09").
    static std::string FormatRemaining(double seconds);

    static void Bind(engine::TypeBuilder<DailyRewardDialogueHandler>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void CentreRow(int lastClaimed);
    bool done_ = false;  // claimed or closed: the object goes at the end of the frame
};

}  // namespace game
