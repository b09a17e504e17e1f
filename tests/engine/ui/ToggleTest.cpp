/*
 * Checks that toggles flip on clicks, fade their check mark, report changes to listeners and obey
 * a group that keeps one of them on. Each toggle sits on a 60×60 image, and its listener appends
 * to a shared list of changes, so tests can check the order of notifications across several
 * toggles. The canvas is made in SetUp and must exist before MakeToggle is called.
 */
#include "engine/ui/Toggle.h"

#include "UITestKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Image;
using engine::Toggle;
using engine::ToggleGroup;

class ToggleTest : public uitest::UITest {
protected:
    Toggle* MakeToggle(const char* name, float x, bool on) {
        auto* back = MakeWidget<Image>(name, canvasObj, {60, 60}, {x, 0});
        auto* check = MakeWidget<Image>("Check", &back->Owner(), {40, 40});
        // The mark covers the middle of the backing image; with its raycasts off, a click there
        // lands on the object that holds the toggle.
        check->raycastTarget = false;
        auto* t = back->Owner().AddComponent<Toggle>();
        t->graphic = check;
        // The starting value is set silently and before the listener is added, so changes starts
        // empty.
        t->SetIsOnWithoutNotify(on);
        t->onValueChanged.AddListener(
            [this, name](bool v) { changes.push_back(std::string(name) + (v ? "+" : "-")); });
        return t;
    }
    void SetUp() override {
        UITest::SetUp();
        canvasObj = MakeCanvas();
    }
    engine::SceneObject* canvasObj = nullptr;
    // One entry per notification: the toggle's name, then + for on or - for off.
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClicksFlipTheValueAndFadeTheCheckMark) {
    Toggle* t = MakeToggle("T", 0, true);
    Frame();
    Image* check = static_cast<Image*>(t->graphic.Get());
    EXPECT_FLOAT_EQ(check->Tint().a, 1.0f);
    Click({640, 360});
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, std::vector<std::string>{"T-"});
    Frames(2, 0.05f);  // 0.1 s fade
    EXPECT_NEAR(check->Tint().a, 0.0f, 1e-4f);
    t->Press();
    EXPECT_TRUE(t->isOn());
    // The silent setter must add no third entry to the list.
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<std::string>{"T-", "T+"}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto* groupObj = world.ActiveScene().CreateObject("Group");
    auto* group = groupObj->AddComponent<ToggleGroup>();
    // Centres at -100, 0 and 100 become screen x 540, 640 and 740, so the 60-wide toggles don't
    // overlap and each click has one target.
    Toggle* a = MakeToggle("A", -100, false);
    Toggle* b = MakeToggle("B", 0, false);
    Toggle* c = MakeToggle("C", 100, false);
    for (Toggle* t : {a, b, c}) {
        t->SetGroup(group);
    }
    Frame();  // the group's start turns the first one on
    EXPECT_TRUE(a->isOn());
    // Drops whatever the group's start recorded, leaving just the effects of the click on B.
    changes.clear();
    Click({640, 360});  // B
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    Click({640, 360});  // B again: stays on
    EXPECT_TRUE(b->isOn());
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn()) << "the last one on cannot be switched off";
    c->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggle(), c);
    EXPECT_FALSE(b->isOn());

    // With this set, clicking the active toggle may leave the group with none on, which was
    // refused for B above.
    group->allowSwitchOff = true;
    Click({740, 360});  // C off
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
