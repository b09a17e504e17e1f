/*
 * Slows the game while the rating prompt is up and turns its buttons into changes of the stored
 * counters and reminder flags. Start sets the slow time scale; the three buttons all call
 * DoneRating, which restores the speed and destroys the object, and OnDestroy restores it when the
 * object goes another way. Both share done_, so the closing runs once. DialogueType has to be set
 * before a button is pressed, because it selects the keys that change.
 */
#include "game/rating/RatingDialogueHandler.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

constexpr float kDialogueTimeScale = 0.1f;

// The flag moves the launch check to its reminder threshold, and the zeroed count makes that wait
// start from this press.
void RestartLaunchCountReminder() {
    StoredKeys::Set(StoredKeys::LaunchedCount, 0);
    StoredKeys::Set(StoredKeys::LaunchCountRemindMeLatterStarted, 1);
}

void RestartDayBasedReminder() {
    StoredKeys::SetDate(StoredKeys::DayBasedRatingTimeStart, engine::DateTime::Now());
    StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, 1);
}

}  // namespace

CROPLINE_REGISTER_COMPONENT(RatingDialogueHandler)

void RatingDialogueHandler::Bind(engine::TypeBuilder<RatingDialogueHandler>& t) {
    t.Field("Type", &RatingDialogueHandler::DialogueType)
        .Method("RateButtonPressed", &RatingDialogueHandler::RateButtonPressed)
        .Method("NotNowButtonPressed", &RatingDialogueHandler::NotNowButtonPressed)
        .Method("RemindMeLatterButtonPressed", &RatingDialogueHandler::RemindMeLatterButtonPressed)
        .Method("DoneRating", &RatingDialogueHandler::DoneRating);
}

void RatingDialogueHandler::Start() {
    engine::Time::SetTimeScale(kDialogueTimeScale);
}

void RatingDialogueHandler::RateButtonPressed() {
    AdInitializer::RateUsButtonPress();
    DoneRating();
    // EventBaseds and None match neither branch, so for them no reminder flag changes.
    if (DialogueType == RatingDialogueType::DayBased) {
        StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, 0);
    } else if (DialogueType == RatingDialogueType::LaunchCountBased) {
        StoredKeys::Set(StoredKeys::LaunchCountRemindMeLatterStarted, 0);
    }
    StoredKeys::Set(StoredKeys::RatingSystemDisabled, 1);
}

void RatingDialogueHandler::NotNowButtonPressed() {
    DoneRating();
    if (DialogueType == RatingDialogueType::DayBased) {
        StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, 0);
    } else if (DialogueType == RatingDialogueType::LaunchCountBased) {
        StoredKeys::Set(StoredKeys::LaunchCountRemindMeLatterStarted, 0);
    }
}

void RatingDialogueHandler::RemindMeLatterButtonPressed() {
    switch (DialogueType) {
        case RatingDialogueType::LaunchCountBased:
            RestartLaunchCountReminder();
            break;
        case RatingDialogueType::DayBased:
            RestartDayBasedReminder();
            break;
        // An event prompt has no reminder of its own, so both launch-time waits are restarted
        // instead.
        case RatingDialogueType::EventBaseds:
            RestartLaunchCountReminder();
            RestartDayBasedReminder();
            break;
        case RatingDialogueType::None:
            break;
    }
    DoneRating();
}

void RatingDialogueHandler::DoneRating() {
    engine::Time::SetTimeScale(1.0f);
    // The speed is set above this check, so a repeated call still restores it, but Destroy is
    // requested once.
    if (done_) {
        return;
    }
    done_ = true;
    engine::World::Current().Destroy(Owner());
}

void RatingDialogueHandler::OnDestroy() {
    if (done_) {
        return;
    }
    done_ = true;
    engine::Log::Debug("Script was destroyed");
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
