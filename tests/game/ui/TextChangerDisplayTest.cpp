/*
 * Drives the two displays that cycle through entries, one changing a text and the other switching
 * child objects on in turn. Both follow the same rhythm: at the end of each delay the old entry
 * fades out, and a second later the next one is shown.
 */
#include "game/ui/TextChangerDisplay.h"

#include <set>

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/sceneflow/HDK_UIFade.h"
#include "game/ui/ChildEnablerDisplay.h"

namespace {

class CyclingDisplayTest : public uifw::WorldTest {};

TEST_F(CyclingDisplayTest, RandomTextsChangeWithAFadeAndShowEachOnce) {
    // Fixes the random order, so a failure can be repeated.
    engine::Random::Seed(7);
    engine::SceneObject* o = MakeWidget("Tip", MakeCanvas());
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<engine::CanvasGroup>();
    auto* fade = o->AddComponent<game::HDK_UIFade>();
    auto* d = o->AddComponent<game::TextChangerDisplay>();
    d->displayType = game::DisplayType::Random;
    d->texts = {"Plough", "Sow", "Reap"};
    d->DelayPerText = 2;
    Frames(1);
    std::set<std::string> seen{text->text};
    std::string last = text->text;
    const float dt = 0.01f;
    // Puts the checks on whole seconds: out at 2 s, new text at 3 s, out at 4 s, new text at 5 s.
    // The opening frame keeps each of them just past its event. With the text shown at the start,
    // two changes make up all three.
    RunFor(1.0, dt);
    for (int change = 0; change < 2; ++change) {
        RunFor(1.0, dt);  // every 2 s from the start: fade out
        EXPECT_TRUE(fade->TextOut);
        EXPECT_EQ(text->text, last);  // the old text fades out first
        RunFor(1.0, dt);              // a second later: fade in on the next text
        EXPECT_TRUE(fade->TextIn);
        EXPECT_NE(text->text, last);
        last = text->text;
        seen.insert(last);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CyclingDisplayTest, ASingleChildIsShownAndNeverFades) {
    engine::SceneObject* o = Make("Gallery");
    o->AddComponent<engine::CanvasGroup>();
    auto* fade = o->AddComponent<game::HDK_UIFade>();
    engine::SceneObject* only = Make("Only", o);
    // Switched off beforehand, so being active after one frame is the display's doing.
    only->SetActive(false);
    auto* d = o->AddComponent<game::ChildEnablerDisplay>();
    Frames(1);
    EXPECT_TRUE(only->ActiveSelf());
    // With nothing to change to, no change is scheduled at all, and the fade is never asked to
    // hide the only child.
    EXPECT_FALSE(d->IsInvoking("ChangeChild"));
    RunFor(12);
    EXPECT_TRUE(only->ActiveSelf());
    EXPECT_FALSE(fade->TextOut);
}

TEST_F(CyclingDisplayTest, ChildrenTakeTurnsInOrder) {
    engine::SceneObject* o = Make("Gallery");
    std::vector<engine::SceneObject*> kids{Make("A", o), Make("B", o), Make("C", o)};
    auto* d = o->AddComponent<game::ChildEnablerDisplay>();
    d->DelayPerChild = 2;
    Frames(1);
    // Joins the names of all active children, so a result of "A" also proves that B and C are off.
    auto shown = [&] {
        std::string s;
        for (auto* k : kids) {
            s += k->ActiveSelf() ? k->Name() : "";
        }
        return s;
    };
    EXPECT_EQ(shown(), "A");
    RunFor(3.05, 0.01f);  // faded out at 2 s, the next one shown a second later
    EXPECT_EQ(shown(), "B");
    RunFor(2.0, 0.01f);
    EXPECT_EQ(shown(), "C");
    RunFor(2.0, 0.01f);
    EXPECT_EQ(shown(), "A");
}

}  // namespace
