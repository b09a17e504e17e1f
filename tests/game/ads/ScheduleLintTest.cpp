#include "game/ads/ScheduleLint.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/io/ContentPaths.h"

namespace game {
namespace {

const std::string kFixtures = std::string(CROPLINE_TEST_FIXTURES) + "/ads/";

TEST(ScheduleLintTest, ReportsEveryProblemWithItsLine) {
    const std::string file = kFixtures + "lint-problems.xml";
    std::ostringstream out;
    EXPECT_EQ(LintSchedule(file, out), 1);
    const std::string f = file + ":";
    EXPECT_EQ(
        out.str(),
        f +
            "5: error: Advertisement \"GameComplete\": SkipCount \"often\" is not a whole number; "
            "the reader uses 0\n" +
            f +
            "6: error: Advertisement \"GameComplete\" network \"AppLovin \": not a network word; "
            "it becomes Admob\n" +
            f +
            "7: error: Advertisement \"GameComplete\" network \"Admob\": Percentage \"lots\" is "
            "not a whole number\n" +
            f +
            "9: error: Advertisement \"LevelDone\": not an event word; the event becomes Default "
            "and never shows an ad\n" +
            f + "12: error: Advertisement \"GameFail\": no AdvertisementType child\n" + f +
            "15: error: Advertisement: the attribute Name is missing\n" + f +
            "18: warning: Advertisement \"gamecomplete\": the same event as line 4; only the first "
            "one is used\n" +
            f +
            "21: error: FailureStack has no AppLovin entry: only AppLovin can show ads, so an ad "
            "request that draws another network never shows one\n" +
            f +
            "23: error: FailureStack network \"UnityAds\": not a network word; it becomes Admob\n" +
            f + "25: error: PrivacyDialogue: the child PrivacyURL is missing\n" + file +
            ": 9 errors, 1 warning; the ads start-up would stop with \"Error Initializing Ads\"\n");
}

TEST(ScheduleLintTest, WarningsAloneDoNotFail) {
    std::ostringstream out;
    EXPECT_EQ(LintSchedule(kFixtures + "lint-warnings-only.xml", out), 0);
    EXPECT_NE(
        out.str().find(
            ":2: warning: ApplicationBrandName attribute Value holds &, < or >; it is read as its "
            "markup text \"Fields &amp; Farms\""),
        std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(":3: warning: Advertisement \"GamePause\": every Percentage is 0"),
              std::string::npos);
    EXPECT_NE(out.str().find("0 errors, 2 warnings\n"), std::string::npos);
}

TEST(ScheduleLintTest, ShippedSchedulesAreClean) {
    const auto root = engine::ContentPaths::Root();
    for (const auto& file : {root / "text" / "TavoNumbers.xml",
                             root / "ZEKTAds" / "ManualXML" / "com.croplinegames.cropline.xml"}) {
        std::ostringstream out;
        EXPECT_EQ(LintSchedule(file, out), 0) << out.str();
        EXPECT_EQ(out.str(), file.string() + ": no problems\n");
    }
}

TEST(ScheduleLintTest, UnreadableAndMalformedFilesFail) {
    std::ostringstream missing;
    EXPECT_EQ(LintSchedule(kFixtures + "no-such-schedule.xml", missing), 1);
    EXPECT_NE(missing.str().find("no-such-schedule.xml: error: cannot be read"), std::string::npos);

    std::ostringstream broken;
    EXPECT_EQ(LintScheduleText("<TavoNumbers_SERVER>\n<Advertisement Name=\"GameFail\">\n", "s.xml",
                               broken),
              1);
    EXPECT_EQ(broken.str().rfind("s.xml:2: error: not well-formed XML", 0), 0u) << broken.str();
    for (const char* text : {"", "\x01\x02", "<a><b></a>", "<?xml?>", "<<"}) {
        std::ostringstream out;
        EXPECT_EQ(LintScheduleText(text, "x.xml", out), 1) << text;
    }
}

}  // namespace
}  // namespace game
