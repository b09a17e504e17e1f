/*
 * Checks how the results of played levels become text and an exit code: a line for a level, an
 * error line for coins that were not stored, and a summary of the run. Results are added one at a
 * time, and the exit code is read in between to show that it follows what was added so far. A
 * second test maps level flags to a mission kind.
 */
#include "game/autoplay/LevelReport.h"

#include <gtest/gtest.h>

#include "game/autoplay/MissionKind.h"
#include "game/gameplay/LevelInfo.h"

namespace game::autoplay {
namespace {

TEST(LevelReportTest, LinesSummaryAndExitCode) {
    LevelReport report;
    EXPECT_EQ(report.ExitCode(), 1);  // nothing played is no success
    report.Add({0, "harvest", true, 84.5, 0, 300, "", ""});
    EXPECT_EQ(report.ExitCode(), 0);
    report.Add({12, "water", false, 480.0, 300, 300, "work the field: the vehicle is stuck", ""});
    EXPECT_EQ(report.ExitCode(), 1);

    EXPECT_EQ(LevelReport::Line(report.Results()[0]),
              "level  0  harvest        yes    84.50 s  coins 0 -> 300");
    const std::string failed = LevelReport::Line(report.Results()[1]);
    EXPECT_NE(failed.find(" no "), std::string::npos);
    EXPECT_NE(failed.find("(work the field: the vehicle is stuck)"), std::string::npos);

    // The game time is the sum over both levels, 84.5 + 480.0 = 564.5 s; played in 5.645 s of real
    // time, that is a factor of 100.
    const std::string s = report.Summary(5.645);
    EXPECT_NE(s.find("1 of 2 levels completed"), std::string::npos) << s;
    EXPECT_NE(s.find("564.5 game s"), std::string::npos) << s;
    EXPECT_NE(s.find("100x real time"), std::string::npos) << s;
    EXPECT_NE(s.find("failed: 12"), std::string::npos) << s;

    // Coins the saved game did not take are not printed as stored, and fail the run.
    LevelReport unsaved;
    // The level itself was completed, so the summary still counts it as 1 of 1; the reason in the
    // last field alone turns the exit code to 1.
    unsaved.Add({3, "sow", true, 84.2, 600, 900, "", "saving is off: the disk is read-only"});
    EXPECT_EQ(LevelReport::Line(unsaved.Results()[0]),
              "level  3  sow            yes    84.20 s  coins 600 -> not saved  (saving is off: "
              "the disk is read-only)");
    EXPECT_EQ(LevelReport::ErrorLine(unsaved.Results()[0]),
              "autoplay: error: level 3: its coins were not saved (saving is off: the disk is "
              "read-only)");
    EXPECT_EQ(unsaved.ExitCode(), 1);
    EXPECT_NE(unsaved.Summary(1.0).find("1 of 1 levels completed; 84.2 game s"), std::string::npos);
    EXPECT_NE(unsaved.Summary(1.0).find("; not saved: 3"), std::string::npos);
}

TEST(MissionKindTest, FlagsNameTheMission) {
    LevelInfo l;
    EXPECT_EQ(KindOf(l), MissionKind::None);
    l.dropWheatStorageHouse = true;
    EXPECT_EQ(KindOf(l), MissionKind::Grain);
    // The grain flag from above stays on, so KindOf has to prefer this one.
    l.cultivateAndStore = true;  // harvest-and-store sets the grain flag too
    EXPECT_EQ(KindOf(l), MissionKind::HarvestAndStore);
    LevelInfo wool;
    wool.woolTransport = true;
    EXPECT_EQ(MissionName(KindOf(wool)), "wool");
    EXPECT_TRUE(IsTransport(KindOf(wool)));
    EXPECT_FALSE(IsTransport(MissionKind::Plough));
}

}  // namespace
}  // namespace game::autoplay
