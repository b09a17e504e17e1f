/*
 * Checks that closing a notice dialogue puts the time scale back to 1 and takes its object out of
 * the active scene, first by calling Close directly, then through the OK button of two content
 * templates.
 */
#include "game/menus/DialogueHandler.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST_F(FrameworkTest, DialogueHandlerCloseRestoresNormalSpeedAndRemovesTheDialogue) {
    DialogueHandler* dialogue = Create("No Internet")->AddComponent<DialogueHandler>();
    engine::Time::SetTimeScale(0.01f);
    dialogue->Close();
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(TopObjects("No Internet"), 0);
}

TEST_F(FrameworkTest, TheDispatchersNoticeDialoguesCloseWithTheirButton) {
    UseGameContent();
    for (const char* name : {"DialogueNoInternet", "DialogueNoVideo"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* dialogue = Place(name);
        ASSERT_NE(dialogue, nullptr);
        // Copied before the press, because the dialogue may already be destroyed after the next
        // frame.
        const std::string top = dialogue->Name();
        engine::Time::SetTimeScale(0.01f);
        Press(dialogue, "OK");
        Frame();
        EXPECT_EQ(TopObjects(top), 0);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace game
