/*
 * Keeps one play reminder pending by replacing it at each initialisation of the notifications
 * manager. OnGameNotificationInitialized draws a heading and a text, OnPlayReminder cancels the
 * stored id and asks SendNotification for a new notification, and the id that comes back is stored
 * for the next start. Handler and manager create each other on first access and either can come
 * first, because each is recorded before it reaches for the other.
 */
#include "game/appservices/NotificationsHandler.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/notify/LocalNotifications.h"
#include "game/appservices/GameNotificationsManager.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

std::unique_ptr<NotificationsHandler>& Shared() {
    static std::unique_ptr<NotificationsHandler> shared;
    return shared;
}

// The list must not be empty, and Range has to leave out its upper bound: eight headings need an
// index from 0 to 7.
const std::string& Draw(const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

NotificationsHandler& NotificationsHandler::Instance() {
    std::unique_ptr<NotificationsHandler>& shared = Shared();
    if (!shared) {
        shared.reset(new NotificationsHandler());
        // The manager's initialisation reaches back here (OnGameNotificationInitialized),
        // so the handler is in place before the manager is made.
        GameNotificationsManager::Instance();
    }
    return *shared;
}

bool NotificationsHandler::Exists() {
    return Shared() != nullptr;
}

// Leaves the manager and the stored id alone, so while a manager is recorded the next Instance()
// makes a handler without scheduling a reminder.
void NotificationsHandler::ResetInstance() {
    Shared().reset();
}

std::string NotificationsHandler::GetRandomOnPlayReminderNotificationHeading() const {
    return Draw(OnPlayReminderNotificationHeadings);
}

std::string NotificationsHandler::GetRandomOnPlayReminderNotificationText() const {
    return Draw(OnPlayReminderNotificationTexts);
}

std::string NotificationsHandler::GetOnPlayReminderNotificationIDSaveKey() {
    return std::string(StoredKeys::OnPlayReminderNotificationID.name);
}

std::int32_t NotificationsHandler::GetSavedOnPlayReminderNotificationID() const {
    return StoredKeys::Get(StoredKeys::OnPlayReminderNotificationID);
}

bool NotificationsHandler::SaveOnPlayReminderNotificationID(
    std::optional<std::int32_t> notificationID) {
    if (!notificationID) {
        return false;
    }
    StoredKeys::Set(StoredKeys::OnPlayReminderNotificationID, *notificationID);
    return true;
}

bool NotificationsHandler::IsOnPlayReminderNotificationScheduled() const {
    return StoredKeys::Has(StoredKeys::OnPlayReminderNotificationID);
}

void NotificationsHandler::OnPlayReminder(const std::string& title, const std::string& body) {
    if (IsOnPlayReminderNotificationScheduled()) {
        // An id that no longer matches a pending reminder (it fired) cancels nothing.
        engine::LocalNotifications::Cancel(GetSavedOnPlayReminderNotificationID());
    }
    // A start on Monday at 18:00 plans Tuesday 18:00; another on Tuesday at 09:00 moves the
    // reminder to Wednesday 09:00.
    const engine::DateTime deliveryTime = engine::DateTime::Now().AddHours(24);
    const std::optional<engine::LocalNotification> pending =
        SendNotification(title, body, deliveryTime, std::nullopt, false);
    // On failure the earlier id stays stored, so the key alone does not prove that a reminder is
    // pending.
    if (pending) {
        SaveOnPlayReminderNotificationID(pending->id);
    }
}

std::optional<engine::LocalNotification> NotificationsHandler::SendNotification(
    const std::string& title, const std::string& body, engine::DateTime deliveryTime,
    std::optional<std::int32_t> badgeNumber, bool /*reschedule*/) {
    engine::Log::Debug(" Schedule Notification " + title + " Time " +
                       deliveryTime.ToGeneralString());
    // Uses the recorded manager only; sending does not create one.
    GameNotificationsManager* manager = GameNotificationsManager::Recorded();
    std::optional<engine::LocalNotification> notification =
        manager ? manager->CreateNotification() : std::nullopt;
    // Covers a missing manager as well as one not yet initialised, so `manager` is not null past
    // this point.
    if (!notification) {
        return std::nullopt;
    }
    notification->title = title;
    notification->body = body;
    if (badgeNumber) {
        notification->badgeNumber = badgeNumber;
    }
    return manager->ScheduleNotification(std::move(*notification), deliveryTime);
}

void NotificationsHandler::OnGameNotificationInitialized() {
    const std::string title = GetRandomOnPlayReminderNotificationHeading();
    const std::string body = GetRandomOnPlayReminderNotificationText();
    OnPlayReminder(title, body);
    engine::Log::Debug("OnGameNotificationInitialized");
}

}  // namespace game
