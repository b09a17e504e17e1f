/*
 * Drives a dropdown through clicks and direct calls, and checks its value, its caption and the
 * notifications it sends. The fixture builds the box, a caption and an inactive template list
 * holding one item; opening the dropdown yields a list with one toggle per option. Choosing an
 * item sets the value, updates the caption and closes the list, while a press elsewhere closes it
 * without a choice.
 */
#include "engine/ui/Dropdown.h"

#include "UITestKit.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Dropdown;
using engine::Vector2;

class DropdownTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* canvasObj = MakeCanvas();
        auto* back = MakeWidget<engine::Image>("Quality", canvasObj, {200, 40});
        dropdown = back->Owner().AddComponent<Dropdown>();
        caption = MakeWidget<engine::Text>("Label", &back->Owner(), {180, 30});
        // Template: a list below the box, its content holding one 30-unit item.
        auto* list =
            MakeRect("Template", &back->Owner(), {0, 150}, {0, -20}, {0, 0}, {1, 0}, {0.5f, 1});
        list->Owner().AddComponent<engine::Image>();
        auto* content = MakeRect("Content", &list->Owner(), {0, 30}, {}, {0, 1}, {1, 1}, {0.5f, 1});
        auto* item = MakeRect("Item", &content->Owner(), {0, 30}, {0, -15}, {0, 1}, {1, 1});
        item->Owner().AddComponent<engine::Image>();
        item->Owner().AddComponent<engine::Toggle>();
        auto* itemLabel = MakeWidget<engine::Text>("Item Label", &item->Owner(), {150, 30});
        dropdown->templateObject = list->Owner().Handle();
        dropdown->captionText = caption;
        dropdown->itemText = itemLabel;
        dropdown->options = {{"Low", ""}, {"Medium", ""}, {"High", ""}};
        dropdown->onValueChanged.AddListener([this](int v) { chosen.push_back(v); });
        // The template is switched off before the first frame, so it is not shown as an open list.
        list->Owner().SetActive(false);
        // Puts the current option's text into the caption; the first test relies on it reading
        // "Low" before any click.
        dropdown->RefreshShownValue();
        Frame();
    }
    Dropdown* dropdown = nullptr;
    engine::Text* caption = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, AClickOpensTheListAndChoosingAnItemSetsTheValue) {
    EXPECT_EQ(caption->text, "Low");
    Click({640, 360});
    ASSERT_TRUE(dropdown->IsExpanded());
    engine::SceneObject* list = dropdown->List();
    std::vector<engine::Toggle*> items = list->GetComponentsInChildren<engine::Toggle>();
    ASSERT_EQ(items.size(), 3u);
    // The value is still 0, so the first item is the one marked as on.
    EXPECT_TRUE(items[0]->isOn());
    EXPECT_EQ(items[2]->Owner().GetComponentInChildren<engine::Text>()->text, "High");
    Frame();
    // Items stack downwards from the list's top, 20 below the box: the third is 60..90
    // units down the list.
    Vector2 third = items[2]->ScreenCenter();
    EXPECT_NEAR(third.x, 640.0f, 0.5f);
    // 360 is the box's centre, 20 its half height, 20 the gap, and 75 the middle of the third
    // 30-unit item: 475 in all.
    EXPECT_NEAR(third.y, 360 + 20 + 20 + 75, 0.5f);
    Click(third);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "High");
    // Exactly one call: neither filling the caption nor opening the list notifies.
    EXPECT_EQ(chosen, std::vector<int>{2});
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, APressOutsideClosesTheListAndValuesClampToTheOptions) {
    dropdown->Press();
    ASSERT_TRUE(dropdown->IsExpanded());
    // The box covers x 540..740 and y 340..380, so this point is well clear of it and of the list
    // below.
    Click({5, 5});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(chosen.empty());
    dropdown->SetValue(7);  // three options: clamped to the last
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    dropdown->AddOption("Only");
    // With a single option, 0 is the only valid index, so 1 is clamped to it and the caption
    // follows.
    dropdown->SetValue(1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "Only");
}

}  // namespace
