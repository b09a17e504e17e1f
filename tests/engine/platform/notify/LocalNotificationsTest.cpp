/*
 * Schedules local notifications in a temporary data folder and checks what is kept, shown and
 * logged. The list is held in memory and saved in notifications.xml; Reset drops the memory, so
 * the next use reads the file, and that is how a test plays a second run. What is due depends on
 * the time passed to DeliverDue, not on the clock. Each delivery becomes a command line for an
 * external program, which the tests read back from ExternalProgram::History.
 */
#include "engine/platform/notify/LocalNotifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/platform/desktop/ExternalProgram.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class LocalNotificationsTest : public ::testing::Test {
protected:
    // The folder is removed first in case an earlier process with the same id left one behind.
    // Tests that place files in it create it themselves.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cropline-notify-" + std::to_string(getpid()));
        fs::remove_all(dir);
        DataFolders::SetOverride(dir);
        LocalNotifications::Reset();
        ExternalProgram::ClearHistory();
        Log::ClearCapture();
    }
    void TearDown() override {
        // Memory is dropped before the override is lifted, so nothing from the test folder is
        // still held when the usual folder is back in use.
        LocalNotifications::Reset();
        ExternalProgram::ClearHistory();
        DataFolders::SetOverride({});
        fs::remove_all(dir);
    }
    static LocalNotification Make(const std::string& title, DateTime due) {
        LocalNotification n;
        n.channel = "notifications";
        n.title = title;
        n.body = title + " body";
        n.deliveryTime = due;
        return n;
    }
    // A new run of the game: nothing in memory, the data folder as it was left.
    static void Relaunch() { LocalNotifications::Reset(); }

    fs::path dir;
    // A fixed moment, so due times do not depend on when the test runs.
    const DateTime now = DateTime(2026, 12, 23, 15, 0, 0);
};

TEST_F(LocalNotificationsTest, PendingNotificationsOutliveTheRunAndIdsAreNeverGivenTwice) {
    const auto a = LocalNotifications::Schedule(Make("A", now.AddHours(24)));
    // These characters have a meaning in XML, so the title comes back whole only if it is escaped
    // on writing and unescaped on reading.
    LocalNotification b = Make("B <&> \"quoted\"", now.AddHours(2));
    b.badgeNumber = 3;
    const auto bId = LocalNotifications::Schedule(b);
    // Ids follow the order of scheduling, not of delivery: A is due 22 hours after B but gets 1.
    ASSERT_EQ(a, std::optional<std::int32_t>(1));
    ASSERT_EQ(bId, std::optional<std::int32_t>(2));
    EXPECT_TRUE(LocalNotifications::Cancel(*a));
    EXPECT_FALSE(LocalNotifications::Cancel(*a));  // no longer pending
    EXPECT_FALSE(LocalNotifications::Cancel(99));

    Relaunch();
    std::vector<LocalNotification> pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, std::optional<std::int32_t>(2));
    EXPECT_EQ(pending[0].title, "B <&> \"quoted\"");
    EXPECT_EQ(pending[0].body, "B <&> \"quoted\" body");
    EXPECT_EQ(pending[0].channel, "notifications");
    EXPECT_EQ(pending[0].badgeNumber, std::optional<std::int32_t>(3));
    EXPECT_EQ(pending[0].deliveryTime, now.AddHours(2));
    // Id 1 was cancelled and id 2 is pending: the next is 3, after a relaunch too.
    EXPECT_EQ(LocalNotifications::Schedule(Make("C", now)), std::optional<std::int32_t>(3));
    // With 2 and 3 gone nothing is pending, so the next id cannot be worked out from the list and
    // has to be saved on its own.
    LocalNotifications::Cancel(2);
    LocalNotifications::Cancel(3);
    Relaunch();
    EXPECT_EQ(LocalNotifications::Schedule(Make("D", now)), std::optional<std::int32_t>(4));
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownOnceInOrderThroughTheDesktopService) {
    LocalNotifications::SetSenderProgram("notify-send");
    // Added latest first, so the order of showing must come from the due times.
    LocalNotifications::Schedule(Make("Later", now.AddHours(3)));
    LocalNotifications::Schedule(Make("Second", now.AddHours(2)));
    LocalNotifications::Schedule(Make("First", now.AddHours(1)));
    EXPECT_EQ(LocalNotifications::DeliverDue(now), 0);
    // Due exactly at the given time counts as due: the ones for one and two hours are shown, the
    // one for three stays.
    EXPECT_EQ(LocalNotifications::DeliverDue(now.AddHours(2)), 2);
    ASSERT_EQ(ExternalProgram::History().size(), 2u);
    // The "--" ends the options, so a title that starts with a dash is still taken as text.
    const std::vector<std::string> first = {"notify-send", "--app-name=Cropline", "--", "First",
                                            "First body"};
    EXPECT_EQ(ExternalProgram::History()[0], first);
    EXPECT_EQ(ExternalProgram::History()[1][3], "Second");
    EXPECT_EQ(LocalNotifications::DeliverDue(now.AddHours(2)), 0);  // shown once
    // Reading the file again shows that delivered notifications were taken out of the saved list
    // too.
    Relaunch();
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].title, "Later");
}

TEST_F(LocalNotificationsTest, AnUnreadableListIsMovedAsideAndAnUnwritableOneSchedulesNothing) {
    fs::create_directories(dir);
    // The text stops inside a tag, so it is not valid XML; the log gives the byte where reading
    // failed.
    std::ofstream(dir / "notifications.xml") << "<Notifications><Notification Id=\"x\"";
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_TRUE(fs::exists(dir / "notifications.xml.corrupt"));
    EXPECT_NE(Log::Find((dir / "notifications.xml").string() + ": byte ", true), nullptr);

    // This one is valid XML with a due date that cannot be read, and the whole file is refused for
    // it. The name ending in .corrupt is taken, so the copy gets a 1 and the earlier one is kept.
    std::ofstream(dir / "notifications.xml")
        << "<Notifications NextId=\"5\"><Notification Id=\"4\" Due=\"soon\"/></Notifications>";
    Relaunch();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_TRUE(fs::exists(dir / "notifications.xml.corrupt1"));
    EXPECT_NE(Log::Find("Notification[0]: Due \"soon\" is not a date and time", true), nullptr);

    // A folder where the new list would be written: the write fails, nothing is kept.
    fs::create_directories(dir / "notifications.xml.new");
    // No id is given when the save fails, so a caller does not hold one for a notification that a
    // relaunch would lose.
    EXPECT_EQ(LocalNotifications::Schedule(Make("A", now)), std::nullopt);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_NE(Log::Find("The notification cannot be scheduled: ", true), nullptr);
}

// An empty list or a folder in its place is not read as an empty list without a word: the
// run starts with none pending and says why, naming the file.
TEST_F(LocalNotificationsTest, AnEmptyOrFolderListStartsEmptyAndSaysWhy) {
    for (const char* kind : {"empty", "folder"}) {
        SCOPED_TRACE(kind);
        // Built afresh for each kind, or the file from the first round could stand where the
        // second needs a folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (std::string(kind) == "empty") {
            std::ofstream(dir / "notifications.xml").flush();
        } else {
            fs::create_directories(dir / "notifications.xml");
        }
        Relaunch();
        // This call does the reading after the relaunch, so the log is searched only afterwards.
        EXPECT_TRUE(LocalNotifications::Pending().empty());
        const std::string why = std::string(kind) == "empty"
                                    ? "is empty (0 bytes), not a saved file"
                                    : "is a directory, not a saved file";
        EXPECT_NE(Log::Find((dir / "notifications.xml").string() + ": " + why +
                                "; the pending notifications start empty",
                            false),
                  nullptr);
    }
}

TEST_F(LocalNotificationsTest, ChannelsAreRegisteredOncePerIdAndPermissionIsGranted) {
    LocalNotifications::RegisterChannel({"notifications", "Notifications", "Game notifications"});
    // Registering the same id again must not add a second entry. Both are identical, so the test
    // does not tell which of them is kept.
    LocalNotifications::RegisterChannel({"notifications", "Notifications", "Game notifications"});
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].description, "Game notifications");
    EXPECT_TRUE(LocalNotifications::RequestPermission());
}

}  // namespace
}  // namespace engine
