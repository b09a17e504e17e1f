#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/DateTime.h"
#include "engine/platform/notify/LocalNotification.h"

namespace game {

// The notifications manager: one per process, living across scene changes. When it is
// created it registers the channel "notifications" ("Notifications", "Game
// notifications"), goes through the permission step, shows the notifications that came
// due while the game was not running, and tells the notifications handler that it is
// ready. While it runs it shows each notification as it comes due.
class GameNotificationsManager : public engine::Component {
    CROPLINE_COMPONENT(GameNotificationsManager, engine::Component)
public:
    static constexpr const char* ChannelId = "notifications";
    static constexpr const char* ChannelName = "Notifications";
    static constexpr const char* ChannelDescription = "Game notifications";

    // The recorded manager; else the one found in the scene; else a new object named
    // "GameNotificationsManager" carrying one.
    static GameNotificationsManager& Instance();
    // The recorded manager, or null; never makes one.
    static GameNotificationsManager* Recorded() { return instance_.Get(); }

    bool Initialized() const { return initialized_; }
    // An empty notification on the game's channel; nothing before initialisation.
    std::optional<engine::LocalNotification> CreateNotification() const;
    // The pending notification (with its id); nothing when it cannot be kept.
    std::optional<engine::LocalNotification> ScheduleNotification(
        engine::LocalNotification notification, engine::DateTime deliveryTime);
    bool CancelNotification(std::int32_t id);

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize();

    static inline engine::ComponentRef<GameNotificationsManager> instance_;
    bool initialized_ = false;
    double nextCheck_ = 0.0;
};

}  // namespace game
