/*
 * Checks a lamp that mirrors a bool of another component by switching two objects and a text. The
 * fixture joins a real CropCutter to a lamp on a button; a test changes the flag, lets a frame
 * pass and looks at the button. If the flag cannot be read, both objects are off and the text is
 * empty, which differs from the off state.
 */
#include "game/fieldwork/MachineStateLamp.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/fieldwork/CropCutter.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class MachineStateLampTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        machine = Make("CutterZone");
        cutter = machine->AddComponent<CropCutter>();
        button = Make("CutterUpDown");
        on = Make("On", button);
        off = Make("Off", button);
        label = Make("State", button)->AddComponent<engine::Text>();
        lamp = button->AddComponent<MachineStateLamp>();
        // The flag is found through an object handle and two names given as strings. Renaming
        // CropCutter or isCutterDown would still compile here but leave the lamp with nothing to
        // read.
        lamp->source = machine->Handle();
        lamp->component = "CropCutter";
        lamp->field = "isCutterDown";
        lamp->on = on->Handle();
        lamp->off = off->Handle();
        lamp->state = label->Owner().Handle();
        lamp->onText = "Lowered";
        lamp->offText = "Raised";
    }
    engine::SceneObject* machine = nullptr;
    CropCutter* cutter = nullptr;
    engine::SceneObject* button = nullptr;
    engine::SceneObject* on = nullptr;
    engine::SceneObject* off = nullptr;
    engine::Text* label = nullptr;
    MachineStateLamp* lamp = nullptr;
};

TEST_F(MachineStateLampTest, FollowsTheMachinesFlagBothWays) {
    // The lamp follows the flag during a frame, so a changed flag shows only after one has run.
    Frames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_EQ(label->text, "Raised");
    cutter->isCutterDown = true;
    Frames(1);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_EQ(label->text, "Lowered");
    cutter->isCutterDown = false;
    Frames(1);
    EXPECT_EQ(label->text, "Raised");
}

TEST_F(MachineStateLampTest, AFlagThatCannotBeReadIsReportedOnceAndLeavesTheLampDark) {
    for (const char* field : {"noSuchFlag", "CropsCultivated"}) {  // missing; not a bool
        SCOPED_TRACE(field);
        lamp->field = field;
        // Marks the end of the log so far, so that reports from the fixture or the previous field
        // are not counted for this one.
        const std::uint64_t before = engine::Log::LastSequence();
        // Several frames, because a report repeated in each of them would not show after just one.
        Frames(3);
        EXPECT_FALSE(on->ActiveSelf());
        EXPECT_FALSE(off->ActiveSelf());
        EXPECT_EQ(label->text, "");
        int reports = 0;
        for (const engine::LogLine& l : engine::Log::Captured()) {
            if (l.sequence > before &&
                l.text.find("MachineStateLamp on /CutterUpDown") != std::string::npos &&
                l.text.find(field) != std::string::npos) {
                ++reports;
            }
        }
        // At most one report holds for both fields. The missing one must produce exactly one,
        // while the test also accepts silence for the field of another type.
        EXPECT_LE(reports, 1);
        if (std::string(field) == "noSuchFlag") {
            EXPECT_EQ(reports, 1);
        }
    }
}

}  // namespace
}  // namespace game
