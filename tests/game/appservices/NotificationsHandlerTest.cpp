/*
 * Checks the reminder that asks a player to come back after a day. The first call of
 * NotificationsHandler::Instance() brings up the manager and its channel, schedules one reminder
 * 24 hours ahead and stores the reminder's id, which the next launch uses to replace it. The tests
 * watch this through the pending list, the channels and the stored key, with Relaunch() between
 * two Instance() calls standing for a second start of the game.
 */
#include "game/appservices/NotificationsHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/appservices/GameNotificationsManager.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using namespace adstest;
using engine::DateTime;
using engine::LocalNotifications;

class NotificationsHandlerTest : public AdsTest {
protected:
    // Heading and text are drawn at random, so a test can only ask whether the result is one of
    // the listed strings.
    static bool Contains(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }
    // Seconds from `expected` to the delivery time of the one pending reminder.
    static double DueOffset(DateTime expected) {
        // Positive when the reminder is due later than expected. Needs a pending reminder, since
        // front() on an empty list is undefined; check the size first.
        return LocalNotifications::Pending().front().deliveryTime.SecondsSince(expected);
    }
    // Looks in both scenes because the game's own manager lives in the persistent one and a test
    // may add another to the active one. Only direct children of the roots are counted.
    int ManagerObjects() {
        int n = 0;
        for (const auto& child : world.PersistentScene().Root().Children()) {
            n += child->GetComponent<GameNotificationsManager>() != nullptr;
        }
        for (const auto& child : world.ActiveScene().Root().Children()) {
            n += child->GetComponent<GameNotificationsManager>() != nullptr;
        }
        return n;
    }
};

TEST_F(NotificationsHandlerTest, StartingTheServicesSchedulesOneReminderADayAhead) {
    // Taken before the first access. The due time must lie between this moment and the time of the
    // check, each plus 24 hours, with one second of slack at both ends.
    const DateTime before = DateTime::Now();
    NotificationsHandler& handler = NotificationsHandler::Instance();
    // The manager made itself, survives scene loads and registered the game's channel.
    ASSERT_NE(GameNotificationsManager::Recorded(), nullptr);
    EXPECT_EQ(GameNotificationsManager::Recorded()->Owner().GetScene(), &world.PersistentScene());
    EXPECT_EQ(GameNotificationsManager::Recorded()->Owner().Name(), "GameNotificationsManager");
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].id, "notifications");
    EXPECT_EQ(LocalNotifications::Channels()[0].name, "Notifications");
    EXPECT_EQ(LocalNotifications::Channels()[0].description, "Game notifications");

    const std::vector<engine::LocalNotification> pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(Contains(handler.OnPlayReminderNotificationHeadings, pending[0].title));
    EXPECT_TRUE(Contains(handler.OnPlayReminderNotificationTexts, pending[0].body));
    EXPECT_EQ(pending[0].channel, "notifications");
    EXPECT_EQ(pending[0].badgeNumber, std::nullopt);
    EXPECT_GE(DueOffset(before.AddHours(24)), -1.0);
    EXPECT_LE(DueOffset(DateTime::Now().AddHours(24)), 1.0);
    EXPECT_TRUE(handler.IsOnPlayReminderNotificationScheduled());
    // The stored id must be that of the pending reminder, or the next launch could not find the
    // reminder it has to cancel.
    EXPECT_EQ(handler.GetSavedOnPlayReminderNotificationID(), *pending[0].id);
    EXPECT_EQ(NotificationsHandler::GetOnPlayReminderNotificationIDSaveKey(),
              "OnPlayReminderNotificationID");
    EXPECT_TRUE(Logged(" Schedule Notification " + pending[0].title + " Time " +
                       pending[0].deliveryTime.ToGeneralString()));
    EXPECT_TRUE(Logged("OnGameNotificationInitialized"));
    EXPECT_EQ(&NotificationsHandler::Instance(), &handler);
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);  // later accesses schedule nothing
}

TEST_F(NotificationsHandlerTest, TwoLaunchesLeaveOneReminderADayAfterTheSecond) {
    // Comes before the first access, so that the id saved by the first launch can still be read
    // after Relaunch().
    UseStoreFile();
    NotificationsHandler::Instance();
    const std::int32_t first = *LocalNotifications::Pending().front().id;
    Relaunch();
    const DateTime second = DateTime::Now();
    NotificationsHandler::Instance();
    const std::vector<engine::LocalNotification> pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    // A single pending reminder could also mean that the second launch scheduled nothing. The new
    // id shows that the first one was cancelled and replaced.
    EXPECT_NE(*pending[0].id, first);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::OnPlayReminderNotificationID), *pending[0].id);
    EXPECT_GE(DueOffset(second.AddHours(24)), -1.0);
    EXPECT_LE(DueOffset(DateTime::Now().AddHours(24)), 1.0);
}

TEST_F(NotificationsHandlerTest, ADayWithoutPlayingShowsTheReminderOnTheDesktop) {
    UseStoreFile();
    NotificationsHandler& handler = NotificationsHandler::Instance();
    // The reminder is due at 24 hours, so a clock at 23 hours delivers none and one at 25 hours
    // delivers it. The time is passed in, so the test does not wait.
    EXPECT_EQ(LocalNotifications::DeliverDue(DateTime::Now().AddHours(23)), 0);
    EXPECT_EQ(LocalNotifications::DeliverDue(DateTime::Now().AddHours(25)), 1);
    ASSERT_EQ(engine::ExternalProgram::History().size(), 1u);
    const std::vector<std::string>& shown = engine::ExternalProgram::History()[0];
    // Stops the test on a wrong length, as the lines below index up to 4: the program is at 0, the
    // heading at 3 and the text at 4.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "notify-send");
    EXPECT_TRUE(Contains(handler.OnPlayReminderNotificationHeadings, shown[3]));
    EXPECT_TRUE(Contains(handler.OnPlayReminderNotificationTexts, shown[4]));
    // The fired reminder's id cancels nothing at the next start; a new one is scheduled.
    Relaunch();
    NotificationsHandler::Instance();
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::OnPlayReminderNotificationID),
              *LocalNotifications::Pending().front().id);
}

TEST_F(NotificationsHandlerTest, WithoutAManagerNothingIsScheduledAndTheStoredIdStays) {
    NotificationsHandler& handler = NotificationsHandler::Instance();
    const std::int32_t id = handler.GetSavedOnPlayReminderNotificationID();
    world.Destroy(GameNotificationsManager::Recorded()->Owner());
    // Gives the world a frame to carry out the destruction before the handler is used again.
    world.Frame(kFrame);
    EXPECT_EQ(handler.SendNotification("T", "B", DateTime::Now()), std::nullopt);
    handler.OnPlayReminder("T", "B");
    EXPECT_EQ(handler.GetSavedOnPlayReminderNotificationID(), id);
    // Saving no id is refused and leaves the old one in place, so a reminder that could not be
    // sent does not wipe the stored id.
    EXPECT_FALSE(handler.SaveOnPlayReminderNotificationID(std::nullopt));
    EXPECT_EQ(handler.GetSavedOnPlayReminderNotificationID(), id);
    EXPECT_TRUE(handler.SaveOnPlayReminderNotificationID(41));
    EXPECT_EQ(handler.GetSavedOnPlayReminderNotificationID(), 41);
}

TEST_F(NotificationsHandlerTest, OneManagerLivesAndHeadingsAndTextsAreDrawnFromTheWholeLists) {
    NotificationsHandler& handler = NotificationsHandler::Instance();
    world.ActiveScene().CreateObject("Another")->AddComponent<GameNotificationsManager>();
    world.Frame(kFrame);
    // The added manager is gone after one frame, and the next check shows that it scheduled no
    // second reminder.
    EXPECT_EQ(ManagerObjects(), 1);
    EXPECT_EQ(LocalNotifications::Pending().size(), 1u);

    std::set<std::string> headings, texts;
    // With even draws, the chance that one of 8 headings is missed in 400 tries is about 5 in
    // 10^23. The set sizes also show that the lists hold no duplicates and that both ends can be
    // drawn.
    for (int i = 0; i < 400; ++i) {
        headings.insert(handler.GetRandomOnPlayReminderNotificationHeading());
        texts.insert(handler.GetRandomOnPlayReminderNotificationText());
    }
    EXPECT_EQ(headings.size(), 8u);
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_EQ(handler.OnPlayReminderNotificationHeadings.front(), "Time to Play!");
    EXPECT_EQ(handler.OnPlayReminderNotificationTexts.back(),
              "Your adventure isn't over yet. Return to the game and make history!");
}

}  // namespace
}  // namespace game
