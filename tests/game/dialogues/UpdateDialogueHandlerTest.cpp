/*
 * Checks the update prompt: both of its buttons close it, and only the update button opens the
 * app's store page. The first two tests have a watcher place a copy of a small template and then
 * call the handler's methods directly. The last one places the packaged template and presses its
 * real buttons, so the wiring and the hide animation are covered too.
 */
#include "game/dialogues/UpdateDialogueHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/dialogues/UpdateDialogueWatcher.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {
namespace {

using namespace adstest;

class UpdateDialogueHandlerTest : public AdsTest {
protected:
    // Builds a template in its own scene, marks the prompt as due, and lets a watcher place it. It
    // returns the handler of the placed copy, not that of the template, and checks on the way that
    // the flag was cleared and the text filled in.
    UpdateDialogueHandler* PlaceDialogue() {
        engine::SceneObject* dialogue = templates.CreateObject("UpdateDialogue");
        engine::SceneObject* text = templates.CreateObject("Text", dialogue);
        dialogue->AddComponent<UpdateDialogueHandler>()->UpdateText =
            text->AddComponent<engine::Text>();
        auto* watcher =
            world.ActiveScene().CreateObject("Watcher")->AddComponent<UpdateDialogueWatcher>();
        watcher->UpdateDialogue = dialogue->Handle();
        AdInitializer::UpdateDialogueText = "Cropline 1.5 is out.";
        // Set directly in place of a launch that decides whether a prompt is due; the watcher acts
        // on this flag.
        AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
        world.Frame(kFrame);  // placed
        world.Frame(kFrame);  // its start fills in the text
        EXPECT_FALSE(AdInitializer::WillShowUpdateDialogueOnMainMenu);
        engine::SceneObject* placed = watcher->UpdateDialogueInstance.Get();
        EXPECT_NE(placed, nullptr);
        EXPECT_EQ(placed->FindChild("Text")->GetComponent<engine::Text>()->text,
                  "Cropline 1.5 is out.");
        return placed->GetComponent<UpdateDialogueHandler>();
    }
    // Looks only at the active scene's top level, so the template is not counted, nor is a prompt
    // already waiting to be destroyed.
    int Placed() {
        int n = 0;
        for (const auto& child : world.ActiveScene().Root().Children()) {
            n += child->Name() == "UpdateDialogue" && !child->IsDestroyPending();
        }
        return n;
    }
    engine::Scene templates{"templates"};
};

TEST_F(UpdateDialogueHandlerTest, UpdateOpensThisAppsStorePageAndCloses) {
    UpdateDialogueHandler* handler = PlaceDialogue();
    // Slowed first, so that the 1.0 below proves that the button restored the time scale.
    engine::Time::SetTimeScale(0.1f);
    handler->UpdateButtonPress();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::UrlOpener::LastOpened(),
              "https://play.google.com/store/apps/details?id=" + kPackage);
    world.Frame(kFrame);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(UpdateDialogueHandlerTest, NotNowOnlyCloses) {
    UpdateDialogueHandler* handler = PlaceDialogue();
    engine::Time::SetTimeScale(0.1f);
    handler->NotNowButtonPressed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Closing is shared by both buttons; the empty address is what sets this one apart.
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "");
    world.Frame(kFrame);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(UpdateDialogueHandlerTest, ThePackagedPromptShowsTheTextAndItsButtonsWork) {
    const AnimatedUI animated(world);
    AdInitializer::UpdateDialogueText = "Cropline 1.5 is out.";
    for (const char* button : {"Card/UpdateButton", "Card/NotNowButton"}) {
        SCOPED_TRACE(button);
        // The update round leaves a store address behind, which would make the following round for
        // the other button fail.
        engine::UrlOpener::Reset();
        engine::SceneObject* prompt = PlacePackagedTemplate("DialogueUpdate");
        ASSERT_NE(prompt, nullptr);
        world.Frame(kFrame);
        EXPECT_EQ(prompt->FindChild("Card/Body")->GetComponent<engine::Text>()->text,
                  "Cropline 1.5 is out.");
        const engine::ObjectHandle placed = prompt->Handle();
        prompt->FindChild(button)->GetComponent<engine::Button>()->Press();
        // It closes through the card's hide animation, then the handler removes it.
        EXPECT_TRUE(prompt->FindChild("Card")->GetComponent<UIViewAnimationEvents>()->DidHide);
        world.Frame(kFrame);
        world.Frame(kFrame);
        EXPECT_EQ(placed.Get(), nullptr);
        // Compares two truth values: the address must be empty for the not-now button and must not
        // be empty for the update button.
        EXPECT_EQ(engine::UrlOpener::LastOpened().empty(),
                  std::string(button) == "Card/NotNowButton");
    }
}

}  // namespace
}  // namespace game
