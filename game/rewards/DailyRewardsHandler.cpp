/*
 * Decides whether a daily reward is due and puts a copy of the dialogue template on screen. The
 * check compares the stored claim time with the clock and leaves its verdict in StoredKeys, as the
 * index of the reward to claim now or -1. On start it runs only while
 * AdInitializer::DailyRewardCheck is unset, and its result decides about the dialogue; the button
 * forces the check and shows the dialogue whatever the result.
 */
#include "game/rewards/DailyRewardsHandler.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ZEKTGameplaySettings.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DailyRewardsHandler)

void DailyRewardsHandler::Bind(engine::TypeBuilder<DailyRewardsHandler>& t) {
    using D = DailyRewardsHandler;
    t.Field("DailyRewardDialogue", &D::DailyRewardDialogue)
        .Field("DailyRewardDialogueInstance", &D::DailyRewardDialogueInstance)
        .Field("NextDailyRewardToShowIndex", &D::NextDailyRewardToShowIndex)
        .Field("HoursToCheckBeforeNextReward", &D::HoursToCheckBeforeNextReward)
        .Method("ShowDailyRewardScreen", &D::ShowDailyRewardScreen)
        .Method("ShowDailyRewardScreenButtonPressed", &D::ShowDailyRewardScreenButtonPressed)
        .Method("RefreshDailyRewardScreen", &D::RefreshDailyRewardScreen)
        .Method("ForceRefreshDailyRewardScreen", &D::ForceRefreshDailyRewardScreen);
}

void DailyRewardsHandler::Start() {
    if (!ZEKTGameplaySettings::getDailyRewardsAllowed()) {
        engine::World::Current().Destroy(Owner());
        // Leaves before the check, so that no dialogue is created under an object that is being
        // destroyed.
        return;
    }
    if (RefreshDailyRewardScreen()) {
        engine::Log::Debug("Showing Daily Reward");
        ShowDailyRewardScreen();
    }
}

bool DailyRewardsHandler::RefreshDailyRewardScreen() {
    // A skipped check also leaves the stored keys and this handler's own fields as they were.
    if (AdInitializer::DailyRewardCheck) {
        return false;
    }
    return ForceRefreshDailyRewardScreen();
}

bool DailyRewardsHandler::ForceRefreshDailyRewardScreen() {
    HoursToCheckBeforeNextReward = ZEKTGameplaySettings::getHoursToCheckBeforeNextReward();
    const engine::DateTime now = engine::DateTime::Now();
    bool show = ZEKTGameplaySettings::getAlwaysShowDailyRewardOnStart();
    bool available = false;
    const std::optional<engine::DateTime> last = StoredKeys::GetDate(StoredKeys::LastSavedTime);
    if (!last) {
        StoredKeys::Set(StoredKeys::NextDailyRewardToShowIndex, 0);
        show = true;
        available = true;
    } else {
        // The difference is in seconds, so dividing twice by 60 gives hours: 90000 is 25 hours and
        // passes a limit of 24, while 86400 is exactly 24 and does not. A clock set back before
        // the last claim gives a negative number and no reward.
        const float hours = static_cast<float>(now - *last) / 60.0f / 60.0f;
        if (hours > HoursToCheckBeforeNextReward) {
            show = true;
            available = true;
        }
    }
    // Reset first, so that an index stored by an earlier check does not stay claimable when
    // nothing is due now. With the always-show setting, show can be true while this stays -1.
    StoredKeys::Set(StoredKeys::DailyRewardToShowNow, -1);
    if (available) {
        StoredKeys::Set(StoredKeys::DailyRewardToShowNow,
                        StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex));
    }
    // A forced check sets the flag too, so it also uses up the automatic check of a handler that
    // starts later.
    AdInitializer::DailyRewardCheck = true;
    NextDailyRewardToShowIndex = StoredKeys::Get(StoredKeys::NextDailyRewardToShowIndex);
    return show;
}

void DailyRewardsHandler::ShowDailyRewardScreen() {
    if (DailyRewardDialogueInstance.Get()) {
        return;
    }
    engine::SceneObject* dialogue = DailyRewardDialogue.Get();
    if (!dialogue) {
        engine::Log::Warning("Daily rewards " + Owner().Path() + ": no dialogue template set");
        return;
    }
    engine::SceneObject* copy = engine::World::Current().Instantiate(*dialogue, &Owner());
    copy->SetActive(true);
    DailyRewardDialogueInstance = copy->Handle();
}

void DailyRewardsHandler::ShowDailyRewardScreenButtonPressed() {
    ForceRefreshDailyRewardScreen();
    ShowDailyRewardScreen();
}

}  // namespace game
