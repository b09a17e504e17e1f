#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

// One local notification: what it says and when it is due (local date and time). The id
// is given when it is scheduled.
struct LocalNotification {
    std::optional<std::int32_t> id;
    std::string channel;
    std::string title;
    std::string body;
    std::optional<std::int32_t> badgeNumber;
    DateTime deliveryTime;
};

// A channel groups notifications for the player's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

}  // namespace engine
