/*
 * Runs the schedule lint on good and bad ad schedules and compares its report with the expected
 * text, so wording, line numbers and totals are all pinned. LintSchedule takes a file,
 * LintScheduleText takes the text and the name to print; both write to a stream and return 1 when
 * there is an error, 0 when there are only warnings or nothing to report. Two tables of small
 * inline schedules drive the middle tests: one for schedules that are accepted but lose ads, one
 * for those that stop the ads start-up. The other tests use fixture files, the shipped schedules
 * and input that cannot be read or parsed.
 */
#include "game/ads/ScheduleLint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/io/ContentPaths.h"

namespace game {
namespace {

// Ends in a slash, so a test only appends the bare file name. The macro must expand to something a
// std::string can be built from.
const std::string kFixtures = std::string(CROPLINE_TEST_FIXTURES) + "/ads/";

// The fixture mixes errors and warnings on purpose: findings come out in line order, not grouped
// by severity. Adding or removing a line in the fixture shifts the numbers of the findings below
// it, so both must be edited together.
TEST(ScheduleLintTest, ReportsEveryProblemWithItsLine) {
    const std::string file = kFixtures + "lint-problems.xml";
    std::ostringstream out;
    // The result is a status and not a count: this fixture has 4 errors and still gives 1.
    EXPECT_EQ(LintSchedule(file, out), 1);
    // Findings are prefixed with the path, a colon and the line number. The closing total belongs
    // to no line, so it is built from the bare path instead.
    const std::string f = file + ":";
    EXPECT_EQ(
        out.str(),
        f +
            "5: warning: Advertisement \"GameComplete\": SkipCount \"often\" is not a whole "
            "number; the reader uses 0, so no request is skipped\n" +
            f +
            "6: warning: Advertisement \"GameComplete\" network \"AppLovin \": not a network "
            "word; it becomes Admob, which never shows an ad and passes the request on\n" +
            f +
            "7: error: Advertisement \"GameComplete\" network \"Admob\": Percentage \"lots\" is "
            "not a whole number\n" +
            f +
            "9: warning: Advertisement \"LevelDone\": not an event word; the event becomes "
            "Default, which the game never raises, so it never shows an ad\n" +
            f + "12: error: Advertisement \"GameFail\": no AdvertisementType child\n" + f +
            "15: error: Advertisement: the attribute Name is missing\n" + f +
            "18: warning: Advertisement \"gamecomplete\": the same event as line 4; only the first "
            "one is used, so this one never shows an ad\n" +
            f +
            "21: warning: FailureStack has no AppLovin entry: only AppLovin can show ads, so an "
            "ad request that draws another network never shows one\n" +
            f +
            "23: warning: FailureStack network \"UnityAds\": not a network word; it becomes Admob, "
            "so the network meant here is never tried\n" +
            f + "25: error: PrivacyDialogue: the child PrivacyURL is missing\n" + file +
            ": 4 errors, 6 warnings; the ads start-up would stop with \"Error Initializing "
            "Ads\"\n");
}

// Schedules the reader accepts and the ads start-up survives, but where the dispatcher then
// loses ads: each gives exactly these lines, all warnings.
struct LossCase {
    // Added to the failure message, because the cases run in one loop and the report alone would
    // not tell which one failed.
    const char* what;
    const char* schedule;
    // Each entry starts at the line number, without the file name and the line break, which the
    // test adds. An empty list means that the lint must report no problems.
    std::vector<std::string> lines;
};

// The failover steps from a network to the slot after its entry and goes round at the end. In the
// first case the slots are Vungle, AppLovin, Admob and NONE, so a request that draws Admob steps
// onto NONE and stops before it can go round to AppLovin. A network outside the stack goes on to
// Vungle. For a network named twice the first entry counts: with Vungle, UnityAd, Vungle,
// AppLovin, the step from Vungle is to UnityAd each time and AppLovin is not reached.
const LossCase kLossCases[] = {
    {"a comment in the failure stack stops the failover before it goes round",
     "<S>\n"
     "<FailureStack>\n"
     "<AdvertisementType Name=\"Vungle\"/><AdvertisementType Name=\"AppLovin\"/>\n"
     "<AdvertisementType Name=\"Admob\"/>\n"
     "<!-- more networks later -->\n"
     "</FailureStack>\n"
     "<Advertisement Name=\"GameComplete\"><AdvertisementType Name=\"Admob\">"
     "<Percentage>100</Percentage></AdvertisementType></Advertisement>\n"
     "</S>",
     {"2: warning: FailureStack: a request that draws Admob never reaches AppLovin, the only "
      "network that shows ads: the failover goes Admob -> NONE and stops",
      "5: warning: FailureStack: a comment takes a slot that stays NONE, at the end of the "
      "stack: the failover stops there after Admob instead of going on to Vungle"}},
    {"a misspelt entry in the failure stack loses its network and leaves an empty slot",
     "<S>\n"
     "<FailureStack><AdvertisementType Name=\"Vungle\"/>\n"
     "<AdvertismentType Name=\"AppLovin\"/>\n"
     "<AdvertisementType Name=\"UnityAd\"/></FailureStack>\n"
     "<Advertisement Name=\"GameComplete\"><AdvertisementType Name=\"Admob\">"
     "<Percentage>100</Percentage></AdvertisementType></Advertisement>\n"
     "</S>",
     {"2: warning: FailureStack has no AppLovin entry: only AppLovin can show ads, so an ad "
      "request that draws another network never shows one",
      "3: warning: FailureStack: the element <AdvertismentType> takes a slot that stays NONE, "
      "at the end of the stack: the failover stops there after UnityAd instead of going on to "
      "Vungle"}},
    {"an empty slot the failover never reaches loses nothing",
     "<S>\n"
     "<FailureStack><AdvertisementType Name=\"AppLovin\"/><AdvertisementType Name=\"Vungle\"/>\n"
     "<AdvertisementType Name=\"AppLovin\"/><!-- the end --></FailureStack>\n"
     "</S>",
     {}},
    {"a network outside a stack without Vungle goes round Vungle",
     "<S>\n"
     "<FailureStack><AdvertisementType Name=\"AppLovin\"/><AdvertisementType Name=\"Admob\"/>"
     "</FailureStack>\n"
     "<Advertisement Name=\"GameFail\"><AdvertisementType Name=\"UnityAd\">"
     "<Percentage>10</Percentage></AdvertisementType></Advertisement>\n"
     "</S>",
     {"2: warning: FailureStack: a request that draws UnityAd never reaches AppLovin, the only "
      "network that shows ads: the failover goes UnityAd -> Vungle -> Vungle and round again "
      "until the failure limit ends it"}},
    {"a network named twice makes a round without AppLovin",
     "<S>\n"
     "<FailureStack><AdvertisementType Name=\"Vungle\"/><AdvertisementType Name=\"UnityAd\"/>"
     "<AdvertisementType Name=\"Vungle\"/><AdvertisementType Name=\"AppLovin\"/>"
     "</FailureStack>\n"
     "<Advertisement Name=\"GamePause\"><AdvertisementType Name=\"Vungle\">"
     "<Percentage>10</Percentage></AdvertisementType></Advertisement>\n"
     "</S>",
     {"2: warning: FailureStack: a request that draws Vungle never reaches AppLovin, the only "
      "network that shows ads: the failover goes Vungle -> UnityAd -> Vungle and round again "
      "until the failure limit ends it"}},
    {"percentages past the 32-bit range cut the draw short",
     "<S>\n"
     "<Advertisement Name=\"GameComplete\">\n"
     "<AdvertisementType Name=\"AppLovin\"><Percentage>2000000000</Percentage>"
     "</AdvertisementType>\n"
     "<AdvertisementType Name=\"UnityAd\"><Percentage>2000000000</Percentage>"
     "</AdvertisementType>\n"
     "<AdvertisementType Name=\"Vungle\"><Percentage>5</Percentage></AdvertisementType>\n"
     "</Advertisement>\n"
     "</S>",
     {"4: warning: Advertisement \"GameComplete\" network \"UnityAd\": the percentages add up "
      "past 2147483647 here, the most the draw can hold, so it is drawn less often than its "
      "weight says",
      "5: warning: Advertisement \"GameComplete\" network \"Vungle\": the percentages before it "
      "already add up to 2147483647, the most the draw can hold, so it is never drawn"}},
    {"a negative skip count skips nothing",
     "<S>\n"
     "<Advertisement Name=\"GameComplete\"><SkipCount>-2</SkipCount>\n"
     "<AdvertisementType Name=\"AppLovin\"><Percentage>1</Percentage></AdvertisementType>"
     "</Advertisement>\n"
     "</S>",
     {"2: warning: Advertisement \"GameComplete\": SkipCount -2 is negative; it skips no "
      "request, as 0 does"}},
    {"a skip count out of range is not taken",
     "<S>\n"
     "<Advertisement Name=\"GameComplete\"><SkipCount>99999999999</SkipCount>\n"
     "<AdvertisementType Name=\"AppLovin\"><Percentage>1</Percentage></AdvertisementType>"
     "</Advertisement>\n"
     "</S>",
     {"2: warning: Advertisement \"GameComplete\": SkipCount \"99999999999\" is out of range: "
      "whole numbers go from -2147483648 to 2147483647; the reader uses 0, so no request is "
      "skipped"}},
    {"an event whose draws can only land on IconAd",
     "<S>\n"
     "<Advertisement Name=\"SelectionScene\">\n"
     "<AdvertisementType Name=\"IconAd\"><Percentage>50</Percentage></AdvertisementType>\n"
     "<AdvertisementType Name=\"AppLovin\"><Percentage>0</Percentage></AdvertisementType>\n"
     "</Advertisement>\n"
     "</S>",
     {"2: warning: Advertisement \"SelectionScene\": only IconAd can be drawn; the event places "
      "its icon ad but never asks a network for an interstitial"}},
    {"a network entry wrapped in another element is not read",
     "<S>\n"
     "<Advertisement Name=\"GameStart\">\n"
     "<AdvertisementType Name=\"AppLovin\"><Percentage>50</Percentage></AdvertisementType>\n"
     "<Networks><AdvertisementType Name=\"Vungle\"><Percentage>50</Percentage>"
     "</AdvertisementType></Networks>\n"
     "</Advertisement>\n"
     "</S>",
     {"4: warning: Advertisement \"GameStart\" network \"Vungle\": inside <Networks>, not "
      "directly in the event, so the reader skips it and it is never drawn"}},
    {"an IconAd draw with a skip count skips the request",
     "<S>\n"
     "<Advertisement Name=\"GameFail\"><SkipCount>2</SkipCount>\n"
     "<AdvertisementType Name=\"IconAd\"><Percentage>50</Percentage></AdvertisementType>\n"
     "<AdvertisementType Name=\"AppLovin\"><Percentage>50</Percentage></AdvertisementType>\n"
     "</Advertisement>\n"
     "</S>",
     {"2: warning: Advertisement \"GameFail\": with a SkipCount, a draw that lands on IconAd "
      "starts the skip count again instead of drawing again, so that request shows no ad"}},
};

// In the case with large percentages the running sum stops at 2147483647. AppLovin takes
// 2000000000 of it, which leaves 147483647 of the 2000000000 asked for by UnityAd and nothing for
// the 5 of Vungle. That is why the first finding says "less often" and the second says "never
// drawn".
TEST(ScheduleLintTest, SchedulesThatLoseAdsAreWarnedOfWithWhatIsLost) {
    for (const LossCase& c : kLossCases) {
        std::ostringstream out;
        // The expected result is 0 throughout, so a schedule that gives an error does not belong
        // in this table but in kStopCases.
        EXPECT_EQ(LintScheduleText(c.schedule, "s.xml", out), 0) << c.what;
        std::string expected;
        for (const std::string& line : c.lines) {
            // Joins "s.xml:" and an entry such as "2: warning: ..." into the full line the lint
            // prints.
            expected += "s.xml:" + line + "\n";
        }
        const std::size_t n = c.lines.size();
        // The total has three forms: no findings give "no problems", one gives "0 errors, 1
        // warning" and two give "0 errors, 2 warnings".
        expected += n == 0 ? "s.xml: no problems\n"
                           : "s.xml: 0 errors, " + std::to_string(n) +
                                 (n == 1 ? " warning\n" : " warnings\n");
        // Compares the whole report, so an extra finding fails the case just as a missing one
        // does.
        EXPECT_EQ(out.str(), expected) << c.what;
    }
}

// What stops the ads start-up is an error, and says where.
struct StopCase {
    const char* what;
    const char* schedule;
    // The only finding of the case, from its line number on. The test accepts no second error and
    // no warning beside it, so each schedule here must have a single problem.
    const char* line;
};

const StopCase kStopCases[] = {
    {"an element left open at the end of the file",
     "<TavoNumbers_SERVER>\n<Advertisement Name=\"GameFail\">\n",
     "2: error: not well-formed XML: the file ends with <Advertisement>, opened at line 2, "
     "still open"},
    {"an end tag that closes another element",
     "<S>\n<FailureStack>\n<AdvertisementType Name=\"AppLovin\">\n</FailureStack>\n</S>",
     "4: error: not well-formed XML: the end tag </FailureStack> does not close "
     "<AdvertisementType>, opened at line 3"},
    {"a broken start tag", "<S>\n<!-- <Advertisement> -->\n<Advertisement Name=GameFail>\n</S>",
     "3: error: not well-formed XML: Error parsing element attribute, in the start tag of "
     "<Advertisement> at line 3"},
    {"a percentage out of range",
     "<S><Advertisement Name=\"GameFail\">\n<AdvertisementType Name=\"AppLovin\">"
     "<Percentage>3000000000</Percentage></AdvertisementType></Advertisement></S>",
     "2: error: Advertisement \"GameFail\" network \"AppLovin\": Percentage \"3000000000\" is "
     "out of range: whole numbers go from -2147483648 to 2147483647"},
    {"a delay out of range", "<S>\n<AdShowDelay Value=\"1e999\"/></S>",
     "2: error: AdShowDelay: Value \"1e999\" is out of range for a number"},
};

TEST(ScheduleLintTest, WhatStopsTheAdsStartUpIsAnErrorThatSaysWhere) {
    for (const StopCase& c : kStopCases) {
        std::ostringstream out;
        EXPECT_EQ(LintScheduleText(c.schedule, "s.xml", out), 1) << c.what;
        // The total is fixed text with "1 error" in the singular, which again ties each case to
        // exactly one error.
        EXPECT_EQ(out.str(), std::string("s.xml:") + c.line +
                                 "\ns.xml: 1 error, 0 warnings; the ads start-up would stop "
                                 "with \"Error Initializing Ads\"\n")
            << c.what;
    }
}

// Matches fragments from the colon before the line number onward, so neither the fixture path nor
// the rest of a message matters here.
TEST(ScheduleLintTest, WarningsAloneDoNotFail) {
    std::ostringstream out;
    EXPECT_EQ(LintSchedule(kFixtures + "lint-warnings-only.xml", out), 0);
    // The brand name keeps "&amp;" as written in the file, because the value is not turned back
    // into "&". The finding quotes the text the game would really use.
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

// The report is compared as well as the result, since the result alone would be 0 for a schedule
// that has warnings.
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
    // No line number follows the file name, as there is no text a line could be counted in.
    EXPECT_NE(missing.str().find("no-such-schedule.xml: error: cannot be read"), std::string::npos);

    std::ostringstream broken;
    EXPECT_EQ(LintScheduleText("<TavoNumbers_SERVER>\n<Advertisement Name=\"GameFail\">\n", "s.xml",
                               broken),
              1);
    // rfind with position 0 can match only at the very start, which makes this a test for a
    // prefix. The end of the message is covered by the first entry of kStopCases.
    EXPECT_EQ(broken.str().rfind("s.xml:2: error: not well-formed XML", 0), 0u) << broken.str();
    // Inputs without a usable document: no text, control bytes, an end tag that closes the wrong
    // element, a declaration with no root element, and a stray opening bracket. Only the result is
    // checked, so the wording for these may change freely.
    for (const char* text : {"", "\x01\x02", "<a><b></a>", "<?xml?>", "<<"}) {
        std::ostringstream out;
        EXPECT_EQ(LintScheduleText(text, "x.xml", out), 1) << text;
    }
}

}  // namespace
}  // namespace game
