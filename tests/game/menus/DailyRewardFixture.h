/*
 * Supplies the scene parts for testing daily rewards. Handler creates the scene's reward handler
 * and gives it a hidden dialogue template; the handler keeps the dialogue it opens in
 * DailyRewardDialogueInstance, which Shown and Cell read from. A test sets the last claim time
 * with ClaimedHoursAgo before running the frame that starts the handler. Product rewards are
 * looked up in shared settings, which the constructor installs first.
 */
#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/LayoutGroup.h"
#include "game/rewards/DailyRewardDialogueHandler.h"
#include "game/rewards/DailyRewardsHandler.h"
#include "tests/game/menus/MenusFixture.h"

namespace menustest {

// A scene with a daily reward handler whose dialogue template has a cycle of `days`
// entries: coins (100 × day) on odd days, 2 diamonds on even days, and the fertiliser
// product on the third day.
class DailyRewardTest : public MenusTest {
protected:
    DailyRewardTest() {
        game::ZEKTGameplaySettings settings;
        game::ProductInfo fertiliser;
        fertiliser.ProductName = "Fertiliser Sack";
        fertiliser.Consumeable = true;
        fertiliser.AmmountToAddWhenPurchased = 5;
        // The only product, so 0 is the one valid product id; the third day's reward refers to it.
        settings.Products = {fertiliser};
        game::ZEKTGameplaySettings::SetInstance(settings);
    }

    // The template, hidden, with its cycle.
    engine::SceneObject* DialogueTemplate(int days) {
        engine::SceneObject* dialogue = Hidden("DailyRewardDialogue");
        dialogue->AddComponent<engine::RectTransform>();
        auto* handler = dialogue->AddComponent<game::DailyRewardDialogueHandler>();
        for (int day = 1; day <= days; ++day) {
            game::DailyReward reward;
            // Tested before the parity, because day 3 is odd and would otherwise give 300 coins.
            // Seven days come out as 100 coins, 2 diamonds, the product, 2 diamonds, 500 coins, 2
            // diamonds, 700 coins.
            if (day == 3) {
                reward.Reward = game::RewardType::Product;
                reward.ProductIdToGive = 0;
            } else if (day % 2 == 0) {
                reward.Reward = game::RewardType::Diamonds;
                reward.DiamondsToGive = 2;
            } else {
                reward.CoinsToGive = 100 * day;
            }
            handler->Rewards.push_back(reward);
        }
        handler->TimeDisplay = MakeText("Countdown", dialogue);
        handler->Claim = Make("ClaimButton", dialogue)->Handle();
        handler->NoClaim = Make("ComeBackLater", dialogue)->Handle();
        handler->ClaimObjectGlow = Make("Glow", dialogue)->Handle();
        engine::SceneObject* viewport = Make("Viewport", dialogue);
        auto* viewRect = viewport->AddComponent<engine::RectTransform>();
        // Narrower than a full week: seven cells of 180 with six gaps of 20 need 1380, while five
        // cells need 980 and still fit in 1000.
        viewRect->sizeDelta = {1000, 200};
        engine::SceneObject* row = Make("Row", viewport);
        row->AddComponent<engine::RectTransform>();
        row->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 20;
        handler->RewardCellsParent = row->Handle();
        // Kept beside the row and not in it, so the cell template itself takes no place among the
        // days.
        engine::SceneObject* cell = Hidden("Cell", dialogue);
        cell->AddComponent<engine::RectTransform>()->sizeDelta = {180, 200};
        auto* ui = cell->AddComponent<game::DailyRewardUI>();
        ui->Heading = MakeText("Heading", cell);
        ui->Name = MakeText("Name", cell);
        ui->Ammount = MakeText("Amount", cell);
        ui->Icon = Make("Icon", cell)->AddComponent<engine::Image>();
        ui->Claimed = Hidden("Claimed", cell)->Handle();
        handler->RewardCell = cell->Handle();
        return dialogue;
    }

    // The scene's handler, started by the next frame.
    game::DailyRewardsHandler* Handler(int days = 7) {
        // Hidden until the template is assigned, so the handler cannot start without it.
        engine::SceneObject* o = Hidden("DailyRewards");
        o->AddComponent<engine::RectTransform>();
        auto* handler = o->AddComponent<game::DailyRewardsHandler>();
        handler->DailyRewardDialogue = DialogueTemplate(days)->Handle();
        o->SetActive(true);
        return handler;
    }

    // Looks at the opened copy, never the template, and returns null while no dialogue is open.
    static game::DailyRewardDialogueHandler* Shown(game::DailyRewardsHandler* h) {
        engine::SceneObject* copy = h->DailyRewardDialogueInstance.Get();
        return copy ? copy->GetComponent<game::DailyRewardDialogueHandler>() : nullptr;
    }
    // Counts from 0, so day 3 is index 2. The index is not checked, and the result is null for a
    // reward without a cell.
    static game::DailyRewardUI* Cell(game::DailyRewardDialogueHandler* d, int i) {
        return d->Rewards[static_cast<std::size_t>(i)].UI.Get();
    }
    // An empty handle counts as not shown, so a test can ask about an object that may be gone.
    static bool IsShown(const engine::ObjectHandle& h) { return h.Get() && h.Get()->ActiveSelf(); }
    // The sign is turned around: 25 stores a claim time 25 hours before now. Fractions of an hour
    // work too.
    static void ClaimedHoursAgo(double hours) {
        game::StoredKeys::SetDate(game::StoredKeys::LastSavedTime,
                                  engine::DateTime::Now().AddHours(-hours));
    }
};

}  // namespace menustest
