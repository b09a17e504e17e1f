/*
 * Keeps one notifications manager alive and passes notifications from the game to the platform
 * layer. Awake records the instance, makes it persistent and initialises it; Update then looks for
 * due notifications about once a second. Callers take an empty notification from
 * CreateNotification, fill it in and hand it to ScheduleNotification, whose result carries the id
 * that CancelNotification takes.
 */
#include "game/appservices/GameNotificationsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/notify/LocalNotifications.h"
#include "game/appservices/NotificationsHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GameNotificationsManager)

GameNotificationsManager& GameNotificationsManager::Instance() {
    if (GameNotificationsManager* recorded = instance_.Get()) {
        return *recorded;
    }
    engine::World& world = engine::World::Current();
    if (auto* found = world.FindObjectOfType<GameNotificationsManager>()) {
        return *found;
    }
    engine::SceneObject* holder =
        world.ActiveScene().CreateObject(GameNotificationsManager::StaticType().name);
    auto* made = holder->AddComponent<GameNotificationsManager>();
    return *made;
}

void GameNotificationsManager::Awake() {
    GameNotificationsManager* recorded = instance_.Get();
    // A second manager removes its whole object, not just the component, and registers nothing.
    if (recorded != nullptr && recorded != this) {
        engine::World::Current().Destroy(Owner());
        return;
    }
    // Recorded before Initialize, because the handler reached from there sends its reminder
    // through Recorded().
    instance_ = this;
    if (Owner().Parent() != nullptr) {
        Owner().SetParent(nullptr);
    }
    engine::World::Current().MarkPersistent(Owner());
    Initialize();
}

void GameNotificationsManager::Initialize() {
    engine::LocalNotifications::RegisterChannel({ChannelId, ChannelName, ChannelDescription});
    engine::LocalNotifications::RequestPermission();
    // Set before the handler is told, since CreateNotification gives nothing until then.
    initialized_ = true;
    // Runs before the handler's call below, which cancels the stored reminder and could otherwise
    // drop one that is due but not yet shown.
    engine::LocalNotifications::DeliverDue(engine::DateTime::Now());
    nextCheck_ = engine::Time::RealTimeSinceStartup() + 1.0;
    NotificationsHandler::Instance().OnGameNotificationInitialized();
}

void GameNotificationsManager::Update() {
    const double now = engine::Time::RealTimeSinceStartup();
    if (!initialized_ || now < nextCheck_) {
        return;
    }
    // Counted from this frame, not from the planned time: a check planned for 11.0 that runs at
    // 11.3 puts the next at 12.3.
    nextCheck_ = now + 1.0;
    engine::LocalNotifications::DeliverDue(engine::DateTime::Now());
}

std::optional<engine::LocalNotification> GameNotificationsManager::CreateNotification() const {
    if (!initialized_) {
        return std::nullopt;
    }
    engine::LocalNotification n;
    n.channel = ChannelId;
    return n;
}

std::optional<engine::LocalNotification> GameNotificationsManager::ScheduleNotification(
    engine::LocalNotification notification, engine::DateTime deliveryTime) {
    notification.deliveryTime = deliveryTime;
    const std::optional<std::int32_t> id = engine::LocalNotifications::Schedule(notification);
    if (!id) {
        return std::nullopt;
    }
    notification.id = id;
    return notification;
}

bool GameNotificationsManager::CancelNotification(std::int32_t id) {
    return engine::LocalNotifications::Cancel(id);
}

}  // namespace game
