/*
 * Counts launches, hours and named game events in the preference store and puts up the rating
 * dialogue when a threshold is met. Awake keeps one instance and hooks it to AdServices; Start
 * then fills the hour and launch members, which TestLaunchConditions reads, so that order matters.
 * EventDidOccur is the other way in. Both use ShowDialogue, which reuses a prompt already on
 * screen, and write the reason to its handler, whose buttons set the flags that a later launch
 * check reads.
 */
#include "game/rating/RatingSystem.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ads/AdServices.h"
#include "game/base/StoredKeys.h"
#include "game/rating/RatingDialogueHandler.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Log;

// Whole hours from `since` to `now`, as a 32-bit float.
float HoursBetween(DateTime since, DateTime now) {
    // The fraction is kept: 5400 seconds gives 1.5, and a limit of 4 is met from 14400 seconds on.
    return static_cast<float>(now.SecondsSince(since) / 3600.0);
}

std::string TypeName(RatingDialogueType type) {
    const std::string* name = CroplineEnumInfo(type).NameOf(static_cast<int>(type));
    return name ? *name : std::string("None");
}

}  // namespace

CROPLINE_REGISTER_COMPONENT(RatingSystem)

void RatingSystem::Bind(engine::TypeBuilder<RatingSystem>& t) {
    t.Field("OnLaunchDayLimit", &RatingSystem::OnLaunchDayLimit)
        .Field("OnLaunchDayReminder", &RatingSystem::OnLaunchDayReminder)
        .Field("OnLaunchLaunchLimit", &RatingSystem::OnLaunchLaunchLimit)
        .Field("OnLaunchLaunchReminder", &RatingSystem::OnLaunchLaunchReminder)
        .Field("LaunchConditionType", &RatingSystem::LaunchConditionType)
        .Field("RatingEvents", &RatingSystem::RatingEvents)
        .Field("RatingDialogue", &RatingSystem::RatingDialogue)
        .Field("RatingDialogueInstance", &RatingSystem::RatingDialogueInstance)
        .Field("HoursSinceLastLaunch", &RatingSystem::HoursSinceLastLaunch)
        .Field("HoursSinceDayBasedRatingStarted", &RatingSystem::HoursSinceDayBasedRatingStarted)
        .Field("LaunchCount", &RatingSystem::LaunchCount)
        .Method("EventDidOccur", &RatingSystem::EventDidOccur)
        .Method("ResetEventWithEventName", &RatingSystem::ResetEventWithEventName)
        .Method("ResetDayBasedRatingTimeStart", &RatingSystem::ResetDayBasedRatingTimeStart)
        .Method("ResetLaunchCount", &RatingSystem::ResetLaunchCount)
        .Method("StartDayBasedRatingRemindMeLatter",
                &RatingSystem::StartDayBasedRatingRemindMeLatter)
        .Method("StartLaunchCountRemindMeLatter", &RatingSystem::StartLaunchCountRemindMeLatter)
        .Method("StopDayBasedRatingRemindMeLatter", &RatingSystem::StopDayBasedRatingRemindMeLatter)
        .Method("StopLaunchCountRemindMeLatter", &RatingSystem::StopLaunchCountRemindMeLatter)
        .Method("StopDayBasedRatingRemindMeLatterAndReset",
                &RatingSystem::StopDayBasedRatingRemindMeLatterAndReset)
        .Method("StopLaunchCountRemindMeLatterAndReset",
                &RatingSystem::StopLaunchCountRemindMeLatterAndReset);
}

void RatingSystem::Awake() {
    // Copied before KeepFirstPersistent, so the log line for a rejected duplicate does not depend
    // on its owner afterwards.
    const std::string name = Owner().Name();
    if (!engine::KeepFirstPersistent(*this, Instance)) {
        // Keeps Start from counting this launch a second time and OnDestroy from clearing the kept
        // instance.
        duplicate_ = true;
        Log::Debug("Destroying" + name);
        return;
    }
    // ReportEvent is static and looks up Instance at each call, so this pointer holds no reference
    // to the object and may outlive it.
    AdServices::ReportRatingEvent = &RatingSystem::ReportEvent;
    Log::Debug("Assigning Gameobject");
    Log::Debug(Owner().Name());
}

void RatingSystem::OnDestroy() {
    if (!duplicate_ && Instance.Get() == this) {
        Instance = nullptr;
    }
}

void RatingSystem::Start() {
    if (duplicate_) {
        return;
    }
    // One clock reading serves both hour differences and the saved launch time, so they agree with
    // each other.
    now_ = DateTime::Now();
    const std::optional<DateTime> lastLaunch = StoredKeys::GetDate(StoredKeys::LastLaunchTime);
    if (!lastLaunch) {
        Log::Debug("Game Is Launching For The First Time");
        // The hour members keep their 0 on a first launch, so with the default limits the day
        // condition cannot hold yet.
        StoredKeys::SetDate(StoredKeys::DayBasedRatingTimeStart, now_);
    } else {
        // An absent start after an earlier launch reads as the earliest date, as an
        // unreadable one does.
        const DateTime dayStart =
            StoredKeys::GetDate(StoredKeys::DayBasedRatingTimeStart).value_or(DateTime::MinValue());
        HoursSinceLastLaunch = HoursBetween(*lastLaunch, now_);
        HoursSinceDayBasedRatingStarted = HoursBetween(dayStart, now_);
    }
    // This launch is counted before the test: a stored 5 becomes 6 and meets the default first
    // limit of 6 in the same run.
    LaunchCount = StoredKeys::Get(StoredKeys::LaunchedCount) + 1;
    StoredKeys::Set(StoredKeys::LaunchedCount, LaunchCount);

    const RatingDialogueType passed = TestLaunchConditions();
    if (passed != RatingDialogueType::None) {
        Log::Debug("Launch Conditions passed");
        if (RatingDialogueHandler* dialogue = ShowDialogue()) {
            Log::Debug("Showing Rating ");
            // ShowDialogue does not know the reason. Without this line a fresh copy would keep the
            // template's reason and its buttons would settle the wrong keys.
            dialogue->DialogueType = passed;
        }
    }
    // Saved whether or not a prompt came up. It is what makes the next run count as a later
    // launch, with hours to measure from.
    StoredKeys::SetDate(StoredKeys::LastLaunchTime, now_);
}

RatingDialogueType RatingSystem::TestLaunchConditions() {
    const std::int32_t dr = StoredKeys::Get(StoredKeys::DayBasedRatingRemindMeLatterStarted);
    const std::int32_t lr = StoredKeys::Get(StoredKeys::LaunchCountRemindMeLatterStarted);
    const float hours = HoursSinceDayBasedRatingStarted;
    // The flag picks which threshold applies. With the defaults, 5 hours passes at flag 0 (5 >= 4)
    // but not at flag 1 (5 < 6); a flag of any other value fails both.
    const bool dayHolds = (dr == 0 && hours >= static_cast<float>(OnLaunchDayLimit)) ||
                          (dr == 1 && hours >= static_cast<float>(OnLaunchDayReminder));
    const bool launchHolds = (lr == 0 && LaunchCount >= OnLaunchLaunchLimit) ||
                             (lr == 1 && LaunchCount >= OnLaunchLaunchReminder);

    // With the defaults, 5 hours and 3 launches pass under OR through the day condition alone, but
    // fail under AND.
    const bool passed = LaunchConditionType == ConditionType::AND ? (dayHolds && launchHolds)
                                                                  : (dayHolds || launchHolds);
    RatingDialogueType result = RatingDialogueType::None;
    if (passed) {
        // Each condition that held is restarted, while one that did not keeps its progress. If
        // both held, the launch reason replaces the day reason: 5 hours and 6 launches with the
        // defaults restart both and return LaunchCountBased.
        if (dayHolds) {
            ResetDayBasedRatingTimeStart();
            result = RatingDialogueType::DayBased;
        }
        if (launchHolds) {
            ResetLaunchCount();
            result = RatingDialogueType::LaunchCountBased;
        }
    }
    Log::Debug("Testing Launch Conditions " + TypeName(result));
    return result;
}

void RatingSystem::EventDidOccur(const std::string& eventName) {
    bool reached = false;
    for (const RateEvent& entry : RatingEvents) {
        if (entry.RateEventName != eventName) {
            continue;
        }
        // Entries with the same name share one stored count. With limits 5 and 3 and a count of 0,
        // the first event stores 1 and then 2; the second stores 3 (below 5) and then 4, which
        // reaches the limit of 3.
        const ComposedIntKey key = StoredKeys::RatingEvent(eventName);
        const std::int32_t count = StoredKeys::Get(key) + 1;
        StoredKeys::Set(key, count);
        Log::Debug("Events Occured " + std::to_string(count) + " Total Events To Occor " +
                   std::to_string(entry.RateEventLimit) + " Event Name is " + entry.RateEventName);
        if (count >= entry.RateEventLimit) {
            reached = true;
            break;
        }
    }
    if (!reached) {
        return;
    }
    // Comes before the disabled check, so the count starts over even when no prompt may be shown.
    ResetEventWithEventName(eventName);
    Log::Debug("Showing Event Based Rating Dialogue");
    if (StoredKeys::Get(StoredKeys::RatingSystemDisabled) != 1) {
        Log::Debug("Showing Event Based Rating");
        ShowDialogue();
    }
    // Looks for the prompt again instead of using ShowDialogue's result, so one that is already on
    // screen takes this reason even when the flag prevents a new one.
    if (RatingDialogueHandler* dialogue = ShownDialogue()) {
        dialogue->DialogueType = RatingDialogueType::EventBaseds;
    }
}

void RatingSystem::ReportEvent(const std::string& eventName) {
    if (RatingSystem* system = Instance.Get()) {
        system->EventDidOccur(eventName);
    }
}

// Writes to the same composed key that EventDidOccur counts under; the name is not checked against
// RatingEvents.
void RatingSystem::ResetEventWithEventName(const std::string& eventName) {
    StoredKeys::Set(StoredKeys::RatingEvent(eventName), 0);
}

void RatingSystem::ResetDayBasedRatingTimeStart() {
    StoredKeys::SetDate(StoredKeys::DayBasedRatingTimeStart, DateTime::Now());
}
void RatingSystem::ResetLaunchCount() {
    StoredKeys::Set(StoredKeys::LaunchedCount, 0);
}
void RatingSystem::StartDayBasedRatingRemindMeLatter() {
    StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, 1);
}
void RatingSystem::StartLaunchCountRemindMeLatter() {
    StoredKeys::Set(StoredKeys::LaunchCountRemindMeLatterStarted, 1);
}
void RatingSystem::StopDayBasedRatingRemindMeLatter() {
    StoredKeys::Set(StoredKeys::DayBasedRatingRemindMeLatterStarted, 0);
}
void RatingSystem::StopLaunchCountRemindMeLatter() {
    StoredKeys::Set(StoredKeys::LaunchCountRemindMeLatterStarted, 0);
}
// Clearing the flag alone would hold the old start date against the first limit: with the
// defaults, 5 hours already gone would pass at the next launch check.
void RatingSystem::StopDayBasedRatingRemindMeLatterAndReset() {
    ResetDayBasedRatingTimeStart();
    StopDayBasedRatingRemindMeLatter();
}
void RatingSystem::StopLaunchCountRemindMeLatterAndReset() {
    ResetLaunchCount();
    StopLaunchCountRemindMeLatter();
}

RatingDialogueHandler* RatingSystem::ShownDialogue() const {
    engine::SceneObject* shown = RatingDialogueInstance.Get();
    // A prompt whose destruction is pending counts as gone, so a new reason is not written to a
    // closing dialogue.
    if (!shown || shown->IsDestroyPending()) {
        return nullptr;
    }
    return shown->GetComponent<RatingDialogueHandler>();
}

RatingDialogueHandler* RatingSystem::ShowDialogue() {
    if (RatingDialogueHandler* shown = ShownDialogue()) {
        return shown;  // one prompt at a time: the one on screen takes the new reason
    }
    engine::SceneObject* original = RatingDialogue.Get();
    if (!original) {
        Log::Warning("RatingSystem on " + Owner().Path() + " has no RatingDialogue template");
        return nullptr;
    }
    engine::SceneObject* copy = engine::World::Current().Instantiate(*original, &Owner());
    // Remembered so that ShownDialogue can find this copy for later reasons.
    RatingDialogueInstance = copy->Handle();
    RatingDialogueHandler* handler = copy->GetComponent<RatingDialogueHandler>();
    if (!handler) {
        Log::Warning("The rating dialogue template has no RatingDialogueHandler");
    }
    return handler;
}

}  // namespace game
