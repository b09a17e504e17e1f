/*
 * Checks the privacy notice and what waits for it: the notifications handler, the tracking handler
 * and the play reminder start only when a due notice closes, or at launch when none is due. A
 * launch reads the schedule and raises a flag, the first watcher to see the flag places the notice
 * and clears it, and either button closes the notice and starts the services. The tests also cover
 * a second launch on the same stored data and the packaged layout with both of its buttons.
 */
#include "game/dialogues/PrivacyPolicyHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/base/StoredKeys.h"
#include "game/dialogues/PrivacyPolicyCheck.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {
namespace {

using namespace adstest;

// The text goes into the XML as it is, so it must not contain characters such as < or &.
std::string PrivacySchedule(const std::string& text) {
    return Schedule("<PrivacyDialogue><Text>" + text +
                    "</Text><PrivacyURL>https://privacy.example/policy</PrivacyURL>"
                    "</PrivacyDialogue>");
}

class PrivacyPolicyHandlerTest : public AdsTest {
protected:
    // The base set-up runs first, then a minimal template is built outside the active scene, so
    // the template itself is never counted by Placed.
    void SetUp() override {
        AdsTest::SetUp();
        engine::SceneObject* dialogue = templates.CreateObject("PrivacyDialogue");
        engine::SceneObject* text = templates.CreateObject("Text", dialogue);
        dialogue->AddComponent<PrivacyPolicyHandler>()->Text = text->AddComponent<engine::Text>();
        dialogueTemplate = dialogue->Handle();
    }
    void Launch(const std::string& schedule) {
        ZEKTSettings::SetInstance(MakeSettings(schedule));
        world.ActiveScene().CreateObject("Ads")->AddComponent<AdInitializer>();
    }
    // Each call adds another watcher on the one template; separate names keep two of them apart in
    // the scene.
    PrivacyPolicyCheck* Watcher(const std::string& name = "Watcher") {
        auto* watcher = world.ActiveScene().CreateObject(name)->AddComponent<PrivacyPolicyCheck>();
        watcher->PrivacyDialogue = dialogueTemplate;
        return watcher;
    }
    // Counts the notices directly under the active scene's root. One already marked for
    // destruction is left out, even if it has not been removed yet.
    int Placed() {
        int n = 0;
        for (const auto& child : world.ActiveScene().Root().Children()) {
            n += child->Name() == "PrivacyDialogue" && !child->IsDestroyPending();
        }
        return n;
    }
    // True only if both handlers exist, the reminder's ID is stored and exactly one notification
    // is pending. A false result may mean that just one of these is absent, so the first test also
    // checks several of them singly before the notice is placed.
    static bool ServicesStarted() {
        return NotificationsHandler::Exists() && iOSATTHandler::Exists() &&
               StoredKeys::Has(StoredKeys::OnPlayReminderNotificationID) &&
               engine::LocalNotifications::Pending().size() == 1;
    }

    engine::Scene templates{"templates"};
    engine::ObjectHandle dialogueTemplate;
};

TEST_F(PrivacyPolicyHandlerTest, ADueNoticeIsPlacedOnceAndNoReminderIsScheduledUntilItCloses) {
    Launch(PrivacySchedule("We show ads."));
    EXPECT_TRUE(AdInitializer::WillShowPrivacyDialogue);
    EXPECT_FALSE(NotificationsHandler::Exists());
    EXPECT_FALSE(StoredKeys::Has(StoredKeys::OnPlayReminderNotificationID));
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());

    PrivacyPolicyCheck* first = Watcher("First");
    PrivacyPolicyCheck* second = Watcher("Second");
    // Runs well past the first placement, so a watcher that placed a notice again on later frames
    // would be caught by the count.
    Run(1.0);
    EXPECT_FALSE(AdInitializer::WillShowPrivacyDialogue);
    EXPECT_EQ(Placed(), 1);
    engine::SceneObject* notice = first->PrivacyDialogueInstance.Get();
    ASSERT_NE(notice, nullptr);
    // The first watcher cleared the flag, so the second found nothing due and its handle stayed
    // empty.
    EXPECT_EQ(second->PrivacyDialogueInstance.Get(), nullptr);
    EXPECT_EQ(notice->FindChild("Text")->GetComponent<engine::Text>()->text, "We show ads.");
    EXPECT_FALSE(ServicesStarted());

    // A scale other than 1 makes the reset by Done visible.
    engine::Time::SetTimeScale(0.01f);
    notice->GetComponent<PrivacyPolicyHandler>()->Done();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(ServicesStarted());
    world.Frame(kFrame);
    EXPECT_EQ(first->PrivacyDialogueInstance.Get(), nullptr);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "");  // closing alone opens nothing
}

TEST_F(PrivacyPolicyHandlerTest, ThePrivacyButtonOpensThePolicyAndClosesTheNoticeInOnePress) {
    Launch(PrivacySchedule("We show ads."));
    PrivacyPolicyCheck* watcher = Watcher();
    world.Frame(kFrame);
    auto* handler = watcher->PrivacyDialogueInstance.Get()->GetComponent<PrivacyPolicyHandler>();
    handler->PrivacyButtonPress();
    handler->PrivacyButtonPress();  // a second press before it is gone changes nothing
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://privacy.example/policy");
    // The last opened address would look the same after two openings; the single log line shows
    // that the second press was ignored.
    EXPECT_EQ(LinesStartingWith("Opening URL ").size(), 1u);
    EXPECT_TRUE(Logged("Opening URL https://privacy.example/policy"));
    EXPECT_TRUE(ServicesStarted());
    world.Frame(kFrame);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(PrivacyPolicyHandlerTest, TheNoticeNeverShowsTwicePerInstallEvenWithANewText) {
    UseStoreFile();
    Launch(PrivacySchedule("We show ads."));
    // No watcher exists in this launch, so the notice is due but never placed. The launch alone is
    // enough to use up the one showing.
    EXPECT_TRUE(AdInitializer::WillShowPrivacyDialogue);
    // The app ended before the notice was closed; the next launch has a new text.
    Relaunch();
    Launch(PrivacySchedule("We show ads, and now also rewarded videos."));
    Watcher();
    Run(1.0);
    EXPECT_EQ(Placed(), 0);
    EXPECT_TRUE(ServicesStarted());  // the start-up itself started them
}

TEST_F(PrivacyPolicyHandlerTest, ThePackagedNoticeShowsTheTextAndItsButtonsClose) {
    const AnimatedUI animated(world);
    for (const char* button : {"Card/PolicyButton", "Card/AcceptButton"}) {
        SCOPED_TRACE(button);
        Relaunch();  // a fresh install for each button
        // Pending notifications have a file of their own. Removing it keeps the reminder from the
        // previous button's round out of this one, where exactly one must be pending.
        fs::remove(engine::LocalNotifications::File());
        Launch(PrivacySchedule("We show ads."));
        engine::SceneObject* notice = PlacePackagedTemplate("DialoguePrivacy");
        ASSERT_NE(notice, nullptr);
        world.Frame(kFrame);
        EXPECT_EQ(notice->FindChild("Card/Body")->GetComponent<engine::Text>()->text,
                  "We show ads.");
        const engine::ObjectHandle placed = notice->Handle();
        notice->FindChild(button)->GetComponent<engine::Button>()->Press();
        // It closes through the card's hide animation, then the handler removes it.
        EXPECT_TRUE(notice->FindChild("Card")->GetComponent<UIViewAnimationEvents>()->DidHide);
        world.Frame(kFrame);
        world.Frame(kFrame);
        EXPECT_EQ(placed.Get(), nullptr);
        EXPECT_TRUE(ServicesStarted());
        // The button is wrapped in a string because comparing two char pointers would compare
        // addresses, not text. The accept round comes second, so its empty result also shows that
        // the policy address did not carry over.
        EXPECT_EQ(engine::UrlOpener::LastOpened(), std::string(button) == "Card/PolicyButton"
                                                       ? "https://privacy.example/policy"
                                                       : "");
    }
}

}  // namespace
}  // namespace game
