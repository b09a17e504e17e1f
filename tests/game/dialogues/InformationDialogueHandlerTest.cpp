/*
 * Checks the information notice from the launch schedule to its removal from the scene. The first
 * test sends a version through the settings and the ad start-up, lets a watcher place a copy of a
 * template, and repeats this over several launches that share stored data. The second sets the
 * texts directly and places the packaged template, so it covers the real layout, its button and
 * its hide animation.
 */
#include "game/dialogues/InformationDialogueHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/dialogues/InformationDialogueCheck.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {
namespace {

using namespace adstest;

class InformationDialogueHandlerTest : public AdsTest {
protected:
    // One launch with an information notice of this version; the notice placed, or null.
    engine::SceneObject* Launch(const std::string& version) {
        // The settings have to be in place before AdInitializer is added and the frames run, as
        // the notice comes from this schedule.
        ZEKTSettings::SetInstance(MakeSettings(
            Schedule("<InformationDialogue><Text>Tractors can now tow two trolleys.</Text>"
                     "<Heading>New in Cropline</Heading><InformationVersion>" +
                     version + "</InformationVersion></InformationDialogue>")));
        world.ActiveScene().CreateObject("Ads")->AddComponent<AdInitializer>();
        engine::SceneObject* dialogue = templates.CreateObject("InformationDialogue");
        auto* handler = dialogue->AddComponent<InformationDialogueHandler>();
        handler->Text = templates.CreateObject("Text", dialogue)->AddComponent<engine::Text>();
        handler->Heading =
            templates.CreateObject("Heading", dialogue)->AddComponent<engine::Text>();
        auto* watcher =
            world.ActiveScene().CreateObject("Watcher")->AddComponent<InformationDialogueCheck>();
        // The template lives in a scene of its own; the watcher gets a handle to it and keeps the
        // placed copy in InformationDialogueInstance, which stays null when nothing is due.
        watcher->InformationDialogue = dialogue->Handle();
        world.Frame(kFrame);  // placed
        world.Frame(kFrame);  // its start fills in the texts
        return watcher->InformationDialogueInstance.Get();
    }
    engine::Scene templates{"templates"};
};

TEST_F(InformationDialogueHandlerTest, ShowsOncePerVersionAndClosesWithItsButton) {
    UseStoreFile();
    engine::SceneObject* notice = Launch("1");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->FindChild("Heading")->GetComponent<engine::Text>()->text, "New in Cropline");
    EXPECT_EQ(notice->FindChild("Text")->GetComponent<engine::Text>()->text,
              "Tractors can now tow two trolleys.");
    // A handle, not the raw pointer, is kept for the end of the test: it yields null once the
    // object is gone.
    const engine::ObjectHandle placed = notice->Handle();
    // Slows time on purpose, so that the 1.0 expected after closing can only come from
    // DoneInformation.
    engine::Time::SetTimeScale(0.01f);
    notice->GetComponent<InformationDialogueHandler>()->DoneInformation();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    world.Frame(kFrame);
    EXPECT_EQ(placed.Get(), nullptr);

    // Versions 1, 1, 2, 1, 2 must give shown, held, shown, held, held. The fourth launch matters
    // most: testing only whether the version differs from the stored 2 would show version 1 again.
    Relaunch();
    EXPECT_EQ(Launch("1"), nullptr);
    Relaunch();
    EXPECT_NE(Launch("2"), nullptr);  // a new version shows once more
    Relaunch();
    EXPECT_EQ(Launch("1"), nullptr);  // and going back does not
    Relaunch();
    EXPECT_EQ(Launch("2"), nullptr);
}

TEST_F(InformationDialogueHandlerTest, ThePackagedNoticeShowsHeadingAndTextAndCloses) {
    const AnimatedUI animated(world);
    // Set by hand, since this test uses neither a schedule nor a watcher.
    AdInitializer::InformationDialogueHeading = "New in Cropline";
    AdInitializer::InformationDialogueText = "Tractors can now tow two trolleys.";
    engine::SceneObject* notice = PlacePackagedTemplate("DialogueInformation");
    ASSERT_NE(notice, nullptr);
    world.Frame(kFrame);
    EXPECT_EQ(notice->FindChild("Card/Heading")->GetComponent<engine::Text>()->text,
              "New in Cropline");
    EXPECT_EQ(notice->FindChild("Card/Body")->GetComponent<engine::Text>()->text,
              "Tractors can now tow two trolleys.");
    const engine::ObjectHandle placed = notice->Handle();
    notice->FindChild("Card/OkButton")->GetComponent<engine::Button>()->Press();
    // It closes through the card's hide animation, then the handler removes it.
    EXPECT_TRUE(notice->FindChild("Card")->GetComponent<UIViewAnimationEvents>()->DidHide);
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(placed.Get(), nullptr);
}

}  // namespace
}  // namespace game
