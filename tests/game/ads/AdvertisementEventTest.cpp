/*
 * Checks how an ad event picks the network for one request: first the skip step, then a draw over
 * weighted ranges, then a fresh selection if the draw lands on an icon entry. MakeEvent builds an
 * event with its ranges computed, and ScriptedDraw stands in for the random source so that each
 * pick is known beforehand. Skip counts live in the process-wide PreferenceStore under a key for
 * each event type, so the fixture closes the store around every test.
 */
#include "game/ads/AdvertisementEvent.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using T = AdvertisementType;

// The range refresh has to come after the entries are added, because it derives each entry's start
// and end and the event's MaximumPercentage from their percentages.
AdvertisementEvent MakeEvent(AdvertisementEventType type, int skip,
                             std::vector<std::pair<T, int>> entries) {
    AdvertisementEvent e;
    e.DefinedName = type;
    e.RawName = AdvertisementEventTypeName(type);
    e.SkipCount = skip;
    for (auto [network, percentage] : entries) {
        AdvertisementInfo info;
        info.Type = network;
        info.RawType = AdvertisementTypeName(network);
        info.Percentage = percentage;
        e.Advertisements.push_back(info);
    }
    e.RefreshAdvertisementRandomRangeLimits();
    return e;
}

// Hands out the given draws in order and counts the calls.
struct ScriptedDraw {
    std::deque<int> values;
    int calls = 0;
    // The returned function holds a pointer to this object, so the ScriptedDraw must outlive it.
    // Functions from several Fn() calls share one queue and one call count.
    AdvertisementEvent::Draw Fn() {
        return [this](int maximum) {
            ++calls;
            // The bound has to be positive: an event whose weights add up to 0 must give its
            // answer without drawing.
            EXPECT_GT(maximum, 0);
            // Once the script has run out, every draw is 0, which lands on the first entry with a
            // weight above 0.
            int v = values.empty() ? 0 : values.front();
            if (!values.empty()) {
                values.pop_front();
            }
            return v;
        };
    }
};

class AdvertisementEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PreferenceStore::Close();
        engine::Log::ClearCapture();
    }
    void TearDown() override { engine::PreferenceStore::Close(); }
};

TEST_F(AdvertisementEventTest, SkipCountSkipsThatManyRequestsThenDrawsPerEventType) {
    struct Case {
        int skip;
        std::vector<T> expected;
    };
    // With a skip of 2, requests one and two give NONE and the third draws. The counter then
    // starts over, so the pattern repeats from the fourth.
    const Case cases[] = {
        {0, {T::AppLovin, T::AppLovin, T::AppLovin}},
        {1, {T::NONE, T::AppLovin, T::NONE, T::AppLovin}},
        {2, {T::NONE, T::NONE, T::AppLovin, T::NONE, T::NONE, T::AppLovin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skip);
        // No file is open here, so closing the store drops the counts of the previous round.
        // Without it GameFail would still hold its 1 and the Has check below would fail.
        engine::PreferenceStore::Close();
        AdvertisementEvent complete =
            MakeEvent(AdvertisementEventType::GameComplete, c.skip, {{T::AppLovin, 100}});
        AdvertisementEvent fail =
            MakeEvent(AdvertisementEventType::GameFail, 1, {{T::AppLovin, 100}});
        ScriptedDraw draw;
        std::vector<T> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            got.push_back(complete.GetRandomAdTypeShownThisTime(draw.Fn()));
        }
        EXPECT_EQ(got, c.expected);
        // The other event type's counter is its own: its first request is still skipped.
        EXPECT_FALSE(StoredKeys::Has(StoredKeys::AdSkipCount("GameFail")));
        EXPECT_EQ(fail.GetRandomAdTypeShownThisTime(draw.Fn()), T::NONE);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::AdSkipCount("GameFail")), 1);
    }
    EXPECT_EQ(StoredKeys::AdSkipCount("GameComplete").name, "GameCompleteSkipCount");
}

TEST_F(AdvertisementEventTest, DrawPicksTheEntryWhoseHalfOpenRangeHoldsIt) {
    AdvertisementEvent e =
        MakeEvent(AdvertisementEventType::GameComplete, 0, {{T::UnityAd, 50}, {T::Admob, 50}});
    EXPECT_EQ(e.Advertisements[0].RandomRangeStart, 0);
    EXPECT_EQ(e.Advertisements[0].RandomRangeEnd, 50);
    EXPECT_EQ(e.Advertisements[1].RandomRangeStart, 50);
    EXPECT_EQ(e.Advertisements[1].RandomRangeEnd, 100);
    EXPECT_EQ(e.MaximumPercentage, 100);
    // The draws sit on both edges of each range: 49 is the last value of [0, 50) and 50 the first
    // of [50, 100), so a closed upper end would show up as the wrong network.
    const std::pair<int, T> draws[] = {
        {0, T::UnityAd}, {49, T::UnityAd}, {50, T::Admob}, {99, T::Admob}};
    for (auto [r, expected] : draws) {
        ScriptedDraw draw{{r}};
        EXPECT_EQ(e.GetRandomAdTypeShownThisTime(draw.Fn()), expected) << r;
    }
    EXPECT_NE(engine::Log::Find("Random Number Was 50 And Generating Ad Admob", false), nullptr);
}

TEST_F(AdvertisementEventTest, WeightsThatNeedNotAddUpToAHundred) {
    // The weights 3, 0 and 7 give the ranges [0, 3), [3, 3) and [3, 10). A draw of 3 passes over
    // the empty middle range, which can hold no value, and picks Admob.
    AdvertisementEvent e = MakeEvent(AdvertisementEventType::GameFail, 0,
                                     {{T::Vungle, 3}, {T::AppLovin, 0}, {T::Admob, 7}});
    EXPECT_EQ(e.MaximumPercentage, 10);
    EXPECT_EQ(e.Advertisements[1].RandomRangeStart, e.Advertisements[1].RandomRangeEnd);
    ScriptedDraw draw{{3}};
    EXPECT_EQ(e.GetRandomAdTypeShownThisTime(draw.Fn()), T::Admob);
}

TEST_F(AdvertisementEventTest, PercentagesZeroAndZeroAlwaysGiveNone) {
    AdvertisementEvent e =
        MakeEvent(AdvertisementEventType::GameFail, 0, {{T::UnityAd, 0}, {T::Admob, 0}});
    ScriptedDraw draw;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(e.GetRandomAdTypeShownThisTime(draw.Fn()), T::NONE);
    }
    EXPECT_EQ(draw.calls, 0);  // nothing to draw from: r = 0
}

TEST_F(AdvertisementEventTest, IconDrawRunsTheSelectionAgainSkipStepIncluded) {
    AdvertisementEvent e =
        MakeEvent(AdvertisementEventType::GamePause, 0, {{T::IconAd, 50}, {T::AppLovin, 50}});
    // 10 falls in the icon range [0, 50) and sends the selection round again; 70 then falls in
    // [50, 100) and gives AppLovin, hence two calls.
    ScriptedDraw draw{{10, 70}};
    EXPECT_EQ(e.GetRandomAdTypeShownThisTime(draw.Fn()), T::AppLovin);
    EXPECT_EQ(draw.calls, 2);
    EXPECT_NE(engine::Log::Find("Was Selection Icon Ad, Looping Again", false), nullptr);

    // The first request is skipped and stores a count of 1. The second passes the skip step, draws
    // 10 and hits the icon entry; the selection restarts with the skip step, which now skips
    // again. The result is NONE with the count back at 1.
    AdvertisementEvent skipping =
        MakeEvent(AdvertisementEventType::GameStart, 1, {{T::IconAd, 50}, {T::AppLovin, 50}});
    ScriptedDraw icon{{10}};
    EXPECT_EQ(skipping.GetRandomAdTypeShownThisTime(icon.Fn()), T::NONE);  // skipped
    EXPECT_EQ(skipping.GetRandomAdTypeShownThisTime(icon.Fn()),
              T::NONE);  // icon, then skipped again
    EXPECT_EQ(StoredKeys::Get(StoredKeys::AdSkipCount("GameStart")), 1);
}

TEST_F(AdvertisementEventTest, SelectionEndsWhenOnlyIconEntriesCanBeDrawn) {
    // Another round could not reach a different network in these events, so the selection has to
    // give up. In the last row Admob has weight 0 and does not count as an alternative.
    const std::vector<std::pair<T, int>> onlyIcons[] = {
        {{T::IconAd, 100}},
        {{T::IconAd, 30}, {T::IconAd, 70}},
        {{T::IconAd, 30}, {T::Admob, 0}},
    };
    for (const auto& entries : onlyIcons) {
        AdvertisementEvent e = MakeEvent(AdvertisementEventType::SelectionScene, 0, entries);
        // The second value is there for a repeated selection; using it would bring the call count
        // to 2 and fail the limit below.
        ScriptedDraw draw{{5, 50}};
        EXPECT_EQ(e.GetRandomAdTypeShownThisTime(draw.Fn()), T::NONE);
        EXPECT_LE(draw.calls, 1);
    }
    EXPECT_NE(engine::Log::Find("Selection Screen None", false), nullptr);
}

}  // namespace
}  // namespace game
