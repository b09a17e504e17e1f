/*
 * Runs the probe against a two-event ad schedule placed in the settings and checks which ad type
 * it picks over repeated calls. An AdInitializer and the probe share the active scene, and a frame
 * has to pass before the probe's handler and event are read.
 */
#include "game/ads/AdvertisementSettingsReadProbe.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using namespace adstest;
using T = AdvertisementType;

class AdvertisementSettingsReadProbeTest : public AdsTest {};

TEST_F(AdvertisementSettingsReadProbeTest, TheScheduleTestMakesARealSelectionForTheChosenEvent) {
    ZEKTSettings::Instance().AdsFile =
        Text("TestSchedule", Schedule(Event("GameComplete", 1, {{"AppLovin", 100}}) +
                                      Event("GameFail", 0, {{"Vungle", 100}})));
    world.ActiveScene().CreateObject("Ads")->AddComponent<AdInitializer>();
    auto* test = world.ActiveScene()
                     .CreateObject("ScheduleTest")
                     ->AddComponent<AdvertisementSettingsReadProbe>();
    test->AtEvent = AdvertisementEventType::GameFail;
    world.Frame(kFrame);
    EXPECT_EQ(test->Handler, &AdvertisementHandler::GetInstance());
    EXPECT_EQ(test->AtEvent, AdvertisementEventType::GameComplete);  // set on start

    std::vector<T> answers;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(test->CallMethod("TestAdToShowAtSelectedEvent"));
        answers.push_back(test->AdShowingThisTime);
    }
    // The GameComplete entry carries 1, so one request is answered NONE ahead of an AppLovin one:
    // calls 1 to 4 give NONE, AppLovin, NONE, AppLovin.
    EXPECT_EQ(answers, (std::vector<T>{T::NONE, T::AppLovin, T::NONE, T::AppLovin}));
    // A GameFail count still at 0 shows that the calls went to the GameComplete entry.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::AdSkipCount("GameFail")), 0);

    const std::uint64_t before = engine::Log::LastSequence();
    test->GetOnlineFileDataButtonClick();
    test->ShowAllAds();
    ASSERT_EQ(engine::Log::LastSequence(), before + 1);
    EXPECT_NE(engine::Log::Find("Get File", false, before), nullptr);
}

}  // namespace
}  // namespace game
