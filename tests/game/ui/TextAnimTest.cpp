#include "game/ui/TextAnim.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/Text.h"

namespace {

class TextAnimTest : public uifw::WorldTest {
protected:
    game::TextAnim* Typewriter(int level) {
        engine::PreferenceStore::SetInt("LevelNo", level);
        engine::SceneObject* canvasObject = MakeCanvas();
        story = MakeWidget("Story", canvasObject)->AddComponent<engine::Text>();
        story->text = "placeholder";
        label = MakeWidget("Level", canvasObject)->AddComponent<engine::Text>();
        label->text = "Level ";
        auto* t = Make("Intro")->AddComponent<game::TextAnim>();
        t->text = story;
        t->level = label;
        t->time = 0.1f;
        return t;
    }
    engine::Text* story = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(TextAnimTest, TypesTheFirstLevelLetterByLetter) {
    Typewriter(0);
    Frames(1);  // start: the first letter at once, then a frame and 0.1 s per letter
    EXPECT_EQ(label->text, "Level 1");
    EXPECT_EQ(story->text, "H");
    const float dt = 0.01f;
    RunFor(0.115, dt);
    EXPECT_EQ(story->text, "Ha");
    RunFor(0.11, dt);
    EXPECT_EQ(story->text, "Har");
    RunFor(6.0, dt);
    EXPECT_EQ(story->text, "Harvest Your Crops Using Combine Harvestor.");
}

TEST_F(TextAnimTest, AnUnknownLevelTypesNothingButIsNumbered) {
    Typewriter(30);
    Frames(10);
    EXPECT_EQ(story->text, "");
    EXPECT_EQ(label->text, "Level 31");
    EXPECT_EQ(game::TextAnim::DescriptionOf(29), "Deliver milk cartons to best buyers in city");
    EXPECT_EQ(game::TextAnim::DescriptionOf(-1), "");
}

TEST_F(TextAnimTest, APickedLevelIsTypedAgainUnderItsOwnNumber) {
    game::TextAnim* t = Typewriter(0);
    t->ShowStoredLevel();  // before start: the start types the stored level once
    Frames(1);
    EXPECT_EQ(label->text, "Level 1");
    RunFor(1.0, 0.01f);
    const std::string halfWay = story->text;
    ASSERT_FALSE(halfWay.empty());

    t->ShowStoredLevel();  // the stored level has not changed: the typing goes on
    EXPECT_EQ(story->text, halfWay);
    EXPECT_EQ(label->text, "Level 1");

    engine::PreferenceStore::SetInt("LevelNo", 13);
    t->ShowStoredLevel();
    EXPECT_EQ(label->text, "Level 14");
    RunFor(8.0, 0.01f);
    // Only the new description, not the rest of the old one mixed in.
    EXPECT_EQ(story->text, "Spray Chemicals Using Spray Machine.");
}

}  // namespace
