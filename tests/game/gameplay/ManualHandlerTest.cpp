/*
 * Drives the paged manual through its button handlers and compares two things after the clicks:
 * the page index in val and the pages that are really active. Shown collects all active pages, so
 * comparing it with a one-element list also proves that the page left behind was hidden.
 */
#include "game/gameplay/ManualHandler.h"

#include <vector>

#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class ManualHandlerTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        panel = Make("Manual");
        manual = panel->AddComponent<ManualHandler>();
        // Eleven pages give the indexes 0 to 10, and only page 0 starts active, matching the
        // initial val of 0.
        for (int i = 0; i < 11; ++i) {
            engine::SceneObject* page = Make("Page" + std::to_string(i), panel, i == 0);
            pages.push_back(page);
            manual->HelpTexts.push_back(page->Handle());
        }
        manual->manual = panel->Handle();
    }
    // Indexes of the pages shown now.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->ActiveSelf()) {
                out.push_back(static_cast<int>(i));
            }
        }
        return out;
    }
    engine::SceneObject* panel = nullptr;
    ManualHandler* manual = nullptr;
    std::vector<engine::SceneObject*> pages;
};

TEST_F(ManualHandlerTest, NextAndBackStepOnePageAndStopAtTheEnds) {
    manual->BackClick();
    EXPECT_EQ(manual->val, 0);
    EXPECT_EQ(Shown(), std::vector<int>{0});

    manual->NextClick();
    EXPECT_EQ(manual->val, 1);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_TRUE(Logged("val = 0"));

    // From page 1, 20 more clicks would lead to 21; val has to stop at 10, the last index.
    for (int i = 0; i < 20; ++i) {
        manual->NextClick();
    }
    EXPECT_EQ(manual->val, 10);
    EXPECT_EQ(Shown(), std::vector<int>{10});

    manual->BackClick();
    EXPECT_EQ(manual->val, 9);
    EXPECT_EQ(Shown(), std::vector<int>{9});
}

TEST_F(ManualHandlerTest, SectionButtonsJumpToTheirFirstPage) {
    struct Case {
        void (ManualHandler::*button)();
        int page;
    };
    const Case cases[] = {{&ManualHandler::controls, 1},
                          {&ManualHandler::hud, 3},
                          {&ManualHandler::map, 4},
                          {&ManualHandler::farming, 5},
                          {&ManualHandler::Vehicles, 10}};
    // The cases share one handler without a reset, so each jump after the first starts from the
    // page of the case before it, for example from 1 to 3.
    for (const Case& c : cases) {
        ManualHandler* m = manual;  // through a local: GCC misreports member calls on fields
        (m->*c.button)();
        EXPECT_EQ(manual->val, c.page);
        EXPECT_EQ(Shown(), std::vector<int>{c.page});
    }
}

TEST_F(ManualHandlerTest, SkipClosesTheManualAndRestartsAtPageZero) {
    // Skip deactivates the panel but not page 5. ActiveSelf ignores the parent's state, so Shown
    // still reports that page although val is back at 0.
    manual->farming();
    manual->Skip();
    EXPECT_EQ(manual->val, 0);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Shown(), std::vector<int>{5});  // the last page stays active inside
}

TEST_F(ManualHandlerTest, AJumpBeyondAShortManualChangesNothing) {
    // Four entries leave 0 to 3 valid: hud reaches 3, the last one, and the jump of Vehicles to 10
    // is refused. The fixture's own pages list keeps all eleven for Shown.
    manual->HelpTexts.resize(4);
    manual->hud();
    manual->Vehicles();
    EXPECT_EQ(manual->val, 3);
    EXPECT_EQ(Shown(), std::vector<int>{3});
}

}  // namespace
}  // namespace game
