// The game's own screens wired to the UI framework: the start-up notices and the dialog
// panel pop in whenever they are shown.
#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/core/Time.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/CanvasGroup.h"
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

}  // namespace
