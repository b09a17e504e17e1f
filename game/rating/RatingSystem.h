#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/DateTime.h"
#include "game/rating/ConditionType.h"
#include "game/rating/RateEvent.h"
#include "game/rating/RatingDialogueType.h"

namespace game {

class RatingDialogueHandler;

// Asks the player to rate the app, for one of three reasons: enough launches, enough hours
// since the day-based start, or a game event that occurred often enough. One instance lives
// for the whole run and survives scene switches: a second one destroys itself on create.
// The launch check runs once per run, on start of that instance; game events arrive through
// EventDidOccur (the ads dispatcher reports its moments through AdServices, which the
// instance installs). Counters, dates and reminder flags live in the preference store.
class RatingSystem : public engine::Component {
    CROPLINE_COMPONENT(RatingSystem, engine::Component)
public:
    // Thresholds in hours since the day-based start (first, and while reminding).
    std::int32_t OnLaunchDayLimit = 4;
    std::int32_t OnLaunchDayReminder = 6;
    // Thresholds in counted launches (first, and while reminding).
    std::int32_t OnLaunchLaunchLimit = 6;
    std::int32_t OnLaunchLaunchReminder = 12;
    ConditionType LaunchConditionType = ConditionType::OR;
    std::vector<RateEvent> RatingEvents;
    // The dialogue template (a RatingDialogueHandler on its top object) and the shown copy.
    engine::ObjectHandle RatingDialogue;
    engine::ObjectHandle RatingDialogueInstance;

    // Computed by the launch check.
    float HoursSinceLastLaunch = 0.0f;
    float HoursSinceDayBasedRatingStarted = 0.0f;
    std::int32_t LaunchCount = 0;

    // The one rating system of the run; empty until one is created.
    static inline engine::ComponentRef<RatingSystem> Instance;

    // A game event occurred: every entry of RatingEvents with this name, in order, counts it
    // once, until one reaches its limit; that one resets the count and prompts (unless the
    // player already chose to rate). Names not listed are ignored.
    void EventDidOccur(const std::string& eventName);
    // EventDidOccur on the instance; nothing while there is none.
    static void ReportEvent(const std::string& eventName);
    void ResetEventWithEventName(const std::string& eventName);

    // The launch reason that passed (resetting its counter), or None.
    RatingDialogueType TestLaunchConditions();

    void ResetDayBasedRatingTimeStart();
    void ResetLaunchCount();
    void StartDayBasedRatingRemindMeLatter();
    void StartLaunchCountRemindMeLatter();
    void StopDayBasedRatingRemindMeLatter();
    void StopLaunchCountRemindMeLatter();
    void StopDayBasedRatingRemindMeLatterAndReset();
    void StopLaunchCountRemindMeLatterAndReset();

    // The dialogue on screen, if any.
    RatingDialogueHandler* ShownDialogue() const;

    static void Bind(engine::TypeBuilder<RatingSystem>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shows a copy of the dialogue template unless one is already on screen; the copy goes
    // under this object, so it survives scene switches as the rating system does.
    RatingDialogueHandler* ShowDialogue();

    bool duplicate_ = false;
    engine::DateTime now_;  // the moment of this run's launch check
};

}  // namespace game
