#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/notify/LocalNotification.h"

namespace game {

// The daily play reminder: every start of the services cancels the reminder scheduled
// before and schedules one for 24 hours from now, with a heading and a text drawn at random
// from fixed lists, so it only fires when the game has not been started for a full day. Its
// id is stored under "OnPlayReminderNotificationID" (the key's presence means that one has
// been scheduled). One shared instance per process; its first access also makes sure the
// notifications manager exists, whose initialisation then calls
// OnGameNotificationInitialized.
class NotificationsHandler {
public:
    static NotificationsHandler& Instance();
    static bool Exists();
    static void ResetInstance();  // tests: the next Instance() starts afresh

    const std::vector<std::string> OnPlayReminderNotificationHeadings{"Time to Play!",
                                                                      "Your Adventure Awaits!",
                                                                      "Don't Miss Out!",
                                                                      "Epic Quest Awaits!",
                                                                      "Adventure Time!",
                                                                      "Your Kingdom Needs You!",
                                                                      "Ready for a New Challenge?",
                                                                      "Waiting for You"};
    const std::vector<std::string> OnPlayReminderNotificationTexts{
        "Your next challenge is ready. Jump back in and conquer it!",
        "New rewards are waiting for you. Come back and claim them!",
        "New challenges and treasures are waiting. Dive back in now!",
        "Unlock exclusive rewards and power-ups. Don't miss out!",
        "Your adventure isn't over yet. Return to the game and make history!"};

    void Initialize() {}
    std::string GetRandomOnPlayReminderNotificationHeading() const;
    std::string GetRandomOnPlayReminderNotificationText() const;

    static std::string GetOnPlayReminderNotificationIDSaveKey();
    std::int32_t GetSavedOnPlayReminderNotificationID() const;
    // Stores the id when there is one (true); stores nothing otherwise (false).
    bool SaveOnPlayReminderNotificationID(std::optional<std::int32_t> notificationID);
    bool IsOnPlayReminderNotificationScheduled() const;

    // Replaces the previous reminder by one due 24 hours from now.
    void OnPlayReminder(const std::string& title, const std::string& body);
    // Schedules a notification through the manager; nothing when the manager cannot make
    // one. `reschedule` is not used.
    std::optional<engine::LocalNotification> SendNotification(
        const std::string& title, const std::string& body, engine::DateTime deliveryTime,
        std::optional<std::int32_t> badgeNumber = std::nullopt, bool reschedule = false);

    // Called by the notifications manager once it is ready.
    void OnGameNotificationInitialized();

private:
    NotificationsHandler() = default;
};

}  // namespace game
