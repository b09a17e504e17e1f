#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/notify/LocalNotification.h"

namespace engine {

// Local notifications on the desktop: scheduled ones wait in a file of the data folder
// ("notifications.xml"), so they survive the game's end; each one that has come due is
// shown once through the desktop's notification service (notify-send, which speaks to
// org.freedesktop.Notifications) while the game runs or when it next starts, and then
// leaves the list.
//
// The file is rewritten whole beside the old one and renamed over it, so a crash leaves
// either list, never a broken one. A file that cannot be read is moved aside (".corrupt")
// with an error naming both files, and an empty list starts. Ids count up from 1 and are
// never given twice for one data folder.
class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> Channels();
    // The desktop asks for no permission: the step always succeeds.
    static bool RequestPermission() { return true; }

    // Adds the notification to the pending list and returns its id; nothing when the list
    // cannot be written (the reason is logged).
    static std::optional<std::int32_t> Schedule(LocalNotification notification);
    // Removes a pending notification; false when no pending one has that id.
    static bool Cancel(std::int32_t id);
    // The pending notifications, in order of their ids.
    static std::vector<LocalNotification> Pending();

    // Shows every pending notification due at `now` (delivery time not after it), in
    // order of delivery time, and removes them from the list. Returns how many were shown.
    static int DeliverDue(DateTime now);

    // The program that shows a notification ("notify-send" unless set).
    static void SetSenderProgram(std::string program);
    static std::filesystem::path File();  // the data folder's notifications.xml
    // Forgets what was read (tests): the next call reads the data folder again.
    static void Reset();
};

}  // namespace engine
