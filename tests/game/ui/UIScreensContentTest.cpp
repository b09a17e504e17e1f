// The game's own screens wired to the UI framework: the start-up notices and the dialog
// panel pop in whenever they are shown, and close the way they opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UIFrameworkTestKit.h"
#include "engine/core/Time.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIButtonAnimationEvents.h"
#include "game/ui/UIToggleAnimationEvents.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace {

class UIScreensContentTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::ContentPaths::SetOverride({});  // the game's content
        engine::TemplateLibrary::Clear();
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::TemplateLibrary::Clear();
        engine::Resources::ClearCache();
    }
    engine::SceneObject* Place(const std::string& name) {
        engine::ContentError error;
        engine::SceneObject* original = engine::TemplateLibrary::Get(name, error);
        EXPECT_NE(original, nullptr) << error.ToText();
        return original ? world.Instantiate(*original, nullptr) : nullptr;
    }
};

// The notices come up over a stopped game (time scale 0): their animations run on real
// time, or the card would stay invisible.
TEST_F(UIScreensContentTest, StartUpNoticesFadeInOverAStoppedGame) {
    for (const char* name : {"DialogueInformation", "DialoguePrivacy", "DialogueUpdate"}) {
        SCOPED_TRACE(name);
        engine::Time::SetTimeScale(0.0f);
        engine::SceneObject* notice = Place(name);
        ASSERT_NE(notice, nullptr);
        engine::SceneObject* card = notice->FindChild("Card");
        ASSERT_NE(card, nullptr);
        auto* group = card->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        Frames(3);
        EXPECT_TRUE(card->GetComponent<game::UIViewAnimationEvents>()->Shown);
        EXPECT_GT(group->alpha, 0.0f);
        EXPECT_LT(group->alpha, 1.0f);
        EXPECT_LT(card->GetTransform().LocalScale().x, 1.0f);
        Frames(40);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_NEAR(card->GetTransform().LocalScale().x, 1.0f, 1e-4);
        world.Destroy(*notice);
        Frames(1);
    }
}

TEST_F(UIScreensContentTest, TheDialogPanelPopsInEachTimeItIsShown) {
    engine::SceneObject* root = MakeCanvas();
    engine::SceneObject* panel = Place("FrameworkDialogPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetParent(root, false);
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    engine::SceneObject* card = panel->FindChild("Card");
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        panel->SetActive(false);
        Frames(1);
        panel->SetActive(true);
        Frames(3);
        EXPECT_LT(group->alpha, 1.0f);
        EXPECT_LT(card->GetTransform().LocalScale().x, 1.0f);
        Frames(40);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_NEAR(card->GetTransform().LocalScale().x, 1.0f, 1e-4);
    }
}

TEST_F(UIScreensContentTest, TheDialogPanelClosesTheWayItOpenedAndOpensAgain) {
    engine::SceneObject* root = MakeCanvas();
    engine::SceneObject* panel = Place("FrameworkDialogPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetParent(root, false);
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    engine::SceneObject* card = panel->FindChild("Card");
    engine::Time::SetTimeScale(0.01f);  // the pause screen closes over a stopped game
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Frames(40);  // shown
        panel->GetComponent<game::UIViewAnimationEvents>()->Hide();
        Frames(6);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_LT(group->alpha, 1.0f);
        EXPECT_LT(card->GetTransform().LocalScale().x, 1.0f);  // the card shrinks back
        Frames(20);
        EXPECT_FALSE(panel->ActiveSelf());
        // The card stays on inside the panel, at rest, so that the next show pops it in.
        EXPECT_TRUE(card->ActiveSelf());
        EXPECT_NEAR(card->GetTransform().LocalScale().x, 1.0f, 1e-4);
        panel->SetActive(true);
        Frames(3);
        EXPECT_LT(card->GetTransform().LocalScale().x, 1.0f);
    }
}

// No screen pops in without a matching close: every view of a template that has a show
// animation also has a hide animation (buttons and toggles only animate their use).
TEST_F(UIScreensContentTest, EveryTemplateThatAnimatesItsShowAnimatesItsHide) {
    int views = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::ContentPaths::Root() / "templates")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        engine::SceneObject* copy = Place(name);
        ASSERT_NE(copy, nullptr);
        for (game::UIViewAnimationEvents* view :
             copy->GetComponentsInChildren<game::UIViewAnimationEvents>(true)) {
            if (dynamic_cast<game::UIButtonAnimationEvents*>(view) ||
                dynamic_cast<game::UIToggleAnimationEvents*>(view) ||
                !(view->OnShow.enabled && view->OnShow.isAnyAnimationEnabled())) {
                continue;
            }
            ++views;
            EXPECT_TRUE(view->OnHide.enabled && view->OnHide.isAnyAnimationEnabled())
                << view->Owner().Path();
        }
        world.Destroy(*copy);
        Frames(1);
    }
    EXPECT_GT(views, 10);
}

}  // namespace
