// A level's start on the farm: the help card, the "Read how to play?" question, the tutorial
// line and the first level's hand hints cover none of each other, nor the objective, the
// timer, the minimap or any driving, walking or implement control, at every supported
// landscape size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

// Loads the real GamePlay scene at several screen sizes and compares screen rectangles. Objects
// are addressed by their path below the scene's Canvas.
class LevelStartLayoutTest : public FrameworkTest {
protected:
    // The screen size is global state, so it is put back to 1280x720 for the tests that run
    // afterwards.
    void TearDown() override {
        engine::Screen::Set(1280, 720);
        FrameworkTest::TearDown();
    }
    // Walks down from the Canvas one name at a time: "Hud/Pause" looks up "Hud", leaves "Pause" as
    // the rest, finds no further slash and ends there. A missing Canvas or step gives null, and an
    // empty path gives the Canvas itself.
    engine::SceneObject* Path(const std::string& path) {
        engine::SceneObject* o = world.ActiveScene().Root().FindChild("Canvas");
        std::string rest = path;
        while (o != nullptr && !rest.empty()) {
            const std::size_t slash = rest.find('/');
            o = o->FindChild(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return o;
    }
};

TEST_F(LevelStartLayoutTest, StartCardsCoverNoControlAndNoOtherCard) {
    // Shown at the start of the first level (the hints) or of every level.
    const std::vector<std::string> cards = {"Help/HelpMenu",
                                            "HelpingArt",
                                            "Tutorial/TutorialUI/Hint0",
                                            "Tutorial/TutorialUI/Hint1",
                                            "HandHints/Walk",
                                            "HandHints/Look",
                                            "HandHints/GetIn"};
    // Everything a player reads or presses, on foot and driving (shown here all at once).
    const std::vector<std::string> controls = {"Hud/Objective",
                                               "Hud/Timer",
                                               "Hud/Minimap",
                                               "Hud/Pause",
                                               "Hud/JoyStick",
                                               "Hud/GetIn",
                                               "Hud/GetOut",
                                               "Hud/DriveControls/Accelerate",
                                               "Hud/DriveControls/Brake",
                                               "Hud/DriveControls/SteerLeft",
                                               "Hud/DriveControls/SteerRight",
                                               "Hud/Machine/CutterButton",
                                               "Hud/Machine/CutterUpDown",
                                               "Hud/Machine/PipeButton",
                                               "Hud/Machine/HarvestStatus",
                                               "Hud/Icons",
                                               "Hud/TractorFuel"};
    // The first four sizes are 16:9; the last two are wider, about 2.16:1 and 2.22:1, where
    // anchored elements spread differently.
    const struct {
        int width, height;
    } sizes[] = {{1280, 720}, {960, 540}, {800, 450}, {640, 360}, {1688, 780}, {2400, 1080}};
    UseGameContent();
    for (const auto& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(at);
        engine::Screen::Set(size.width, size.height);
        // Set again for each size, because a start stores isFirstTime as 1 and the hand hints
        // would then be missing from the second size on.
        engine::PreferenceStore::SetInt("isFirstTime", 0);  // the first level's first start
        engine::PreferenceStore::SetInt("LevelNo", 0);
        engine::ContentError error;
        ASSERT_TRUE(engine::SceneManager::LoadNow("GamePlay", &error)) << error.ToText();
        Frames(40);  // the help card's show animation
        for (const std::string& c : controls) {
            engine::SceneObject* o = Path(c);
            ASSERT_NE(o, nullptr) << c;
            // An active control under a hidden parent is still not shown, so the whole chain up to
            // the root is switched on.
            for (engine::SceneObject* p = o; p != nullptr; p = p->Parent()) {
                p->SetActive(true);
            }
        }
        // Switched on by hand rather than by playing through the tutorial, which shows its steps
        // one after another.
        for (const std::string& c :
             {std::string("Tutorial/TutorialUI/Hint0"), std::string("Tutorial/TutorialUI/Hint1")}) {
            Path(c)->SetActive(true);
        }
        Frames(2);
        // The rectangles are read straight after this, so the layout must already reflect the
        // objects just switched on.
        engine::UILayout::Update();
        // Gives the screen rectangle of a path. It uses EXPECT because gtest's ASSERT macros
        // cannot be used in a function that returns a value; a missing object is reported and
        // yields an empty rectangle, so the remaining pairs are still checked.
        auto bounds = [&](const std::string& p) {
            engine::SceneObject* o = Path(p);
            EXPECT_NE(o, nullptr) << p;
            EXPECT_TRUE(o != nullptr && o->ActiveInHierarchy()) << p << " is not shown";
            auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
            return rt ? rt->ScreenBounds() : engine::RectF{};
        };
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const engine::RectF card = bounds(cards[i]);
            const engine::RectF screen{0, 0, static_cast<float>(size.width),
                                       static_cast<float>(size.height)};
            // Clipping leaves a card unchanged when it lies wholly on the screen; one starting at
            // x = -10 would come back 10 narrower and fail.
            EXPECT_EQ(engine::RectF::Intersect(card, screen), card) << cards[i] << " runs off";
            std::vector<std::string> others(controls);
            // The two tutorial lines take turns in one place.
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                // rfind with position 0 is a prefix test, so a pair is skipped when both paths
                // start with "Tutorial". Starting j at i + 1 compares each pair of cards once.
                if (cards[i].rfind("Tutorial", 0) != 0 || cards[j].rfind("Tutorial", 0) != 0) {
                    others.push_back(cards[j]);
                }
            }
            for (const std::string& other : others) {
                const engine::RectF o = engine::RectF::Intersect(card, bounds(other));
                // Up to one square pixel of overlap is allowed, so edges that touch with a little
                // rounding pass: 4 by 0.2 is 0.8 and passes, 10 by 0.2 is 2 and fails.
                EXPECT_LE(o.width * o.height, 1.0f) << cards[i] << " covers " << other;
            }
        }
    }
}

}  // namespace
}  // namespace game
