/*
 * Checks that a rewarded video pays out once, that a missing ad leads to the matching dialogue,
 * and that a reward is dropped once its button is destroyed. The fixture sets up an ad initializer
 * and a handler whose completion event bumps a counter. The tests call WatchVideo and then move
 * time on with Run, because the reward comes only as time passes.
 */
#include "game/rewards/WatchVideoHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

class WatchVideoHandlerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        AdInitializer* ads = Create("Ads")->AddComponent<AdInitializer>();
        ads->NoInternetAvailableDialogue = Template("No Internet")->Handle();
        ads->NoAdAvailableDialogue = Template("No Video")->Handle();
        // Time passes here before any test asks for a video, as the first WatchVideo is expected
        // to find an ad ready.
        Run(1.5);
        handler = Create("Video")->AddComponent<WatchVideoHandler>();
        handler->OnVideoAdCompleted.AddListener([this] { ++rewards; });
    }
    WatchVideoHandler* handler = nullptr;
    int rewards = 0;
};

TEST_F(WatchVideoHandlerTest, TheWiredRewardIsRaisedOnceWhenTheVideoWasWatchedToTheEnd) {
    handler->WatchVideo();
    EXPECT_TRUE(handler->isAdAvailable);
    EXPECT_EQ(rewards, 0);
    Run(8.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Count("Video Ad Completely Shown. WOW"), 1);
    // A second stretch as long as the first would bring out a repeated payout.
    Run(8.0);
    EXPECT_EQ(rewards, 1);
}

TEST_F(WatchVideoHandlerTest, WithoutAReadyAdItAsksForOneAndShowsTheNoVideoDialogue) {
    handler->WatchVideo();
    handler->WatchVideo();  // the one ready ad is playing
    EXPECT_FALSE(handler->isAdAvailable);
    EXPECT_TRUE(Logged("No Ad Available"));
    EXPECT_EQ(TopObjects("No Video"), 1);

    // Going offline with the No Video dialogue already up shows that this path adds neither a
    // second one nor another log line.
    engine::NetworkReachability::SetForcedOffline(true);
    handler->WatchVideo();
    EXPECT_EQ(TopObjects("No Internet"), 1);
    EXPECT_EQ(TopObjects("No Video"), 1);
    EXPECT_EQ(Count("No Ad Available"), 1);
}

TEST_F(WatchVideoHandlerTest, ARewardArrivingAfterTheButtonIsGoneReachesNoOne) {
    handler->WatchVideo();
    world.Destroy(handler->Owner());
    Run(8.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Logged("A rewarded video ended after its button was gone"));
}

}  // namespace
}  // namespace game
