/*
 * Runs the daily reward dialogue: a row of day cells, a countdown and the claim. Two stored
 * numbers drive it: NextDailyRewardToShowIndex is the day due next, and DailyRewardToShowNow is
 * the day that can be claimed, or -1 for none. Start brings them into range and builds the cells,
 * then RefreshClaim copies the state into the members and the display. While nothing is claimable,
 * LateUpdate runs the countdown until UpdateTime makes the next day claimable. A claim or a close
 * sets done_, which stops both the countdown and further claims.
 */
#include "game/rewards/DailyRewardDialogueHandler.h"

#include <cmath>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/MenuObjects.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ZEKTGameplaySettings.h"
#include "game/ui/Toast.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DailyRewardDialogueHandler)

namespace {

// Takes the computed size once there is a layout and sizeDelta before that. A missing object or
// rectangle counts as 0 wide, so CentreRow can still calculate.
float WidthOf(const engine::SceneObject* object) {
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return 0.0f;
    }
    return rect->HasLayout() ? rect->Size().x : rect->sizeDelta.x;
}

}  // namespace

void DailyRewardDialogueHandler::Bind(engine::TypeBuilder<DailyRewardDialogueHandler>& t) {
    using D = DailyRewardDialogueHandler;
    t.Field("Rewards", &D::Rewards)
        .Field("CurrentDailyRewardToShowIndex", &D::CurrentDailyRewardToShowIndex)
        .Field("SecondsSinceLastLaunch", &D::SecondsSinceLastLaunch)
        .Field("SecondsElapsed", &D::SecondsElapsed)
        .Field("HoursToCheckBeforeNextReward", &D::HoursToCheckBeforeNextReward)
        .Field("TimeDisplay", &D::TimeDisplay)
        .Field("Claim", &D::Claim)
        .Field("NoClaim", &D::NoClaim)
        .Field("ClaimObjectGlow", &D::ClaimObjectGlow)
        .Field("RewardCell", &D::RewardCell)
        .Field("RewardCellsParent", &D::RewardCellsParent)
        .Method("RefreshClaim", &D::RefreshClaim)
        .Method("UpdateTime", &D::UpdateTime)
        .Method("ClaimDailyReward", &D::ClaimDailyReward)
        .Method("CloseButtonPressed", &D::CloseButtonPressed);
}

void DailyRewardDialogueHandler::Start() {
    HoursToCheckBeforeNextReward = ZEKTGameplaySettings::getHoursToCheckBeforeNextReward();
    // The address of the settings' own list: Init receives pointers into it, so its elements must
    // stay in place while this dialogue is open.
    Products = &ZEKTGameplaySettings::getProducts();
    // A cycle made shorter by an update starts again at its first day rather than pointing
    // past its end for ever.
    const auto count = static_cast<std::int32_t>(Rewards.size());
    const std::int32_t next = StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex);
    // With 7 rewards the valid indices are 0 to 6, so a stored 9 goes back to 0. An empty cycle is
    // skipped, as no index would fit it.
    if (count > 0 && (next < 0 || next >= count)) {
        StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 0);
        // -1 has to survive here; replacing it with 0 would make a reward claimable before its
        // wait is over.
        if (StoredKeys::Get(StoredKeys::DailyRewardToShowNow) != -1) {
            StoredKeys::Set(StoredKeys::DailyRewardToShowNow, 0);
        }
    }
    engine::SceneObject* row = RewardCellsParent.Get();
    engine::SceneObject* cell = RewardCell.Get();
    if (row && cell) {
        for (std::size_t i = 0; i < Rewards.size(); ++i) {
            DailyReward& reward = Rewards[i];
            ProductInfo* product = nullptr;
            // Both bounds are checked before indexing. An entry with a bad product position still
            // gets its cell, with a null product.
            if (reward.Reward == RewardType::Product && reward.ProductIdToGive >= 0 &&
                reward.ProductIdToGive < static_cast<std::int32_t>(Products->size())) {
                product = &(*Products)[static_cast<std::size_t>(reward.ProductIdToGive)];
            }
            reward.Init(product, static_cast<int>(i), *row, *cell);
        }
    } else {
        engine::Log::Warning("Daily reward dialogue " + Owner().Path() +
                             ": no reward row or cell template set");
    }
    RefreshClaim();
}

void DailyRewardDialogueHandler::RefreshClaim() {
    const std::int32_t next = StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex);
    CurrentDailyRewardToShowIndex = StoredKeys::Get(StoredKeys::DailyRewardToShowNow);
    if (CurrentDailyRewardToShowIndex != -1) {
        engine::Log::Debug("Show Daily Reward On Day" +
                           std::to_string(CurrentDailyRewardToShowIndex));
    }
    // Hidden before the loop, which hands the glow to MarkAsClaim for the claimable cell; hiding
    // it later could undo that call.
    menu::SetShown(ClaimObjectGlow, false);
    // Stays -1 when no day of this cycle is claimed, which makes CentreRow aim at the first cell.
    int lastClaimed = -1;
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        DailyRewardUI* ui = Rewards[i].UI.Get();
        if (!ui) {
            continue;
        }
        const int index = static_cast<int>(i);
        // Days before the next one count as claimed: with next at 3, cells 0 to 2 are marked and
        // lastClaimed ends at 2.
        if (index < next) {
            menu::SetShown(ui->Claimed, true);
            lastClaimed = index;
        }
        if (index == CurrentDailyRewardToShowIndex) {
            ui->MarkAsClaim(ClaimObjectGlow.Get());
        }
    }
    if (CurrentDailyRewardToShowIndex == -1) {
        // With no saved time the earliest date is used, so the elapsed time far exceeds the wait
        // and the next UpdateTime makes the reward claimable.
        const engine::DateTime last =
            StoredKeys::GetDate(StoredKeys::LastSavedTime).value_or(engine::DateTime::MinValue());
        SecondsSinceLastLaunch = static_cast<float>(engine::DateTime::Now() - last);
        SecondsElapsed = SecondsSinceLastLaunch;
        menu::SetShown(NoClaim, true);
        menu::SetShown(Claim, false);
    } else {
        menu::SetShown(NoClaim, false);
        menu::SetShown(Claim, true);
    }
    CentreRow(lastClaimed);
}

void DailyRewardDialogueHandler::CentreRow(int lastClaimed) {
    engine::SceneObject* row = RewardCellsParent.Get();
    if (!row) {
        return;
    }
    const auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>();
    const float s = layout ? layout->spacing : 0.0f;
    const float w = WidthOf(RewardCell.Get());
    const float v = WidthOf(row->Parent());
    const float step = s + w;
    // Brings the cell after the last claimed one to the middle of the parent. With spacing 10,
    // cell width 90, parent width 500 and lastClaimed 2, x is 3 * -100 - 50 + 250 = -100, so the
    // point 3.5 steps (350) along the row lands at 250.
    const float x = static_cast<float>(lastClaimed + 1) * -step - step * 0.5f + v * 0.5f;
    if (auto* rect = row->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPositionNow({x, rect->anchoredPosition.y});
    } else {
        engine::Vector3 p = row->GetTransform().LocalPosition();
        p.x = x;
        row->GetTransform().SetLocalPosition(p);
    }
}

std::string DailyRewardDialogueHandler::FormatRemaining(double seconds) {
    // Whole milliseconds, as a time span holds them; the day part is not shown.
    const long long ms = std::llround(seconds * 1000.0);
    const long long totalSeconds = ms / 1000;
    // For 3661.5 seconds this gives 01:01:01, the half second being dropped; 90000 seconds (25
    // hours) reads 01:00:00 because of the modulo 24.
    const int hours = static_cast<int>(totalSeconds / 3600 % 24);
    const int minutes = static_cast<int>(totalSeconds / 60 % 60);
    const int secs = static_cast<int>(totalSeconds % 60);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    return text;
}

// The done_ check matters after a close: a frame that still runs before the object goes must not
// make a new day claimable.
void DailyRewardDialogueHandler::LateUpdate() {
    if (CurrentDailyRewardToShowIndex == -1 && !done_) {
        UpdateTime();
    }
}

void DailyRewardDialogueHandler::UpdateTime() {
    // Real time: the countdown shows wall-clock time left, whatever the game's time scale.
    SecondsElapsed += engine::Time::UnscaledDeltaTime();
    // A wait of 24 hours with 82800 seconds elapsed leaves 3600, shown as 01:00:00.
    const double remaining = static_cast<double>(HoursToCheckBeforeNextReward) * 3600.0 -
                             static_cast<double>(SecondsElapsed);
    if (remaining <= 0.0) {
        // Stored before RefreshClaim, which reads this key back; once the index is no longer -1,
        // LateUpdate stops calling this method.
        StoredKeys::Set(StoredKeys::DailyRewardToShowNow,
                        StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex));
        RefreshClaim();
        return;
    }
    menu::SetText(TimeDisplay, FormatRemaining(remaining));
}

void DailyRewardDialogueHandler::ClaimDailyReward() {
    const int current = CurrentDailyRewardToShowIndex;
    // A second press, a claim while the index is -1 and an index past the end of Rewards all give
    // nothing.
    if (done_ || current < 0 || current >= static_cast<int>(Rewards.size())) {
        return;
    }
    done_ = true;
    // The next wait runs from the moment of the claim, not from when the day became claimable.
    StoredKeys::SetDate(StoredKeys::LastSavedTime, engine::DateTime::Now());
    const std::int32_t next = StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex) + 1;
    // Wraps at the end of the cycle: with 7 rewards, a stored 6 becomes 7 and is saved as 0.
    StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex,
                    next >= static_cast<std::int32_t>(Rewards.size()) ? 0 : next);
    // Uses the index read at the top, since the stored next index has already moved on.
    DailyReward& reward = Rewards[static_cast<std::size_t>(current)];
    engine::Log::Debug(reward.GiveReward());
    // Comes after the date, index and reward changes so that one commit follows them all.
    engine::PreferenceStore::CommitProgress();
    if (const std::string won = reward.Describe(); !won.empty()) {
        Toast::Show("You got " + won + "!");
    }
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

// Leaves the saved time and both indices as they are, so closing does not use up a waiting reward.
void DailyRewardDialogueHandler::CloseButtonPressed() {
    done_ = true;
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

}  // namespace game
