#include "game/autoplay/Pilot.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/PreferenceStore.h"
#include "engine/vehicles/VehicleManager.h"
#include "game/autoplay/CommonSteps.h"
#include "game/autoplay/PathPlanner.h"
#include "game/gameplay/FarmerController.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game::autoplay {
namespace {

using gameplaytest::kFrame;

class PilotTest : public gameplaytest::TestFarmFixture {
protected:
    // Runs the pilot with fixed frames until it has played its levels.
    LevelReport Play(std::vector<int> levels, int maxFrames = 60 * 60 * 5) {
        Pilot::Settings s;
        s.levels = std::move(levels);
        s.scene = "TestFarm";
        s.levelTimeout = 60.0;
        Pilot pilot(s);
        std::vector<std::string> lines;
        pilot.SetPrinter([&](const std::string& l) { lines.push_back(l); });
        pilot.SetErrorPrinter([&](const std::string& l) { errors.push_back(l); });
        for (int i = 0; i < maxFrames && !pilot.Finished(); ++i) {
            pilot.BeforeFrame(kFrame);
            world.Frame(kFrame);
        }
        EXPECT_TRUE(pilot.Finished());
        EXPECT_EQ(lines.size(), pilot.Report().Results().size());
        printed = lines;
        return pilot.Report();
    }

    std::vector<std::string> printed;
    std::vector<std::string> errors;
};

// The hands, walker and driver on the real farm: walk to the tractor through the joystick
// axes, press get in, drive to a point through the throttle axis and steering buttons,
// and stop there.
TEST_F(PilotTest, WalksToTheTractorGetsInDrivesToAPointAndStops) {
    Start(1);
    Frames(2);
    PlayerHands::PressChild(hub->HelpingArt, "No");

    PilotContext ctx;
    ctx.hub = hub;
    ctx.farmer = world.FindObjectOfType<FarmerController>();
    ctx.vehicles = hub->VehiclesController.Get();
    ctx.level = &hub->SelectedLevelInfo;
    ASSERT_NE(ctx.farmer, nullptr);

    const engine::Vector3 goal{20.0f, 0.0f, 34.0f};
    MissionPlan plan;
    CommonSteps::BoardVehicle(plan, 2);
    CommonSteps::Drive drive;
    drive.path = [goal](PilotContext& c) {
        return PathPlanner::Straight(c.Driven()->Owner().GetTransform().Position(), goal);
    };
    plan.Add("drive", CommonSteps::DriveAlong(drive), 60.0f);

    StepResult r;
    for (int i = 0; i < 60 * 120 && !plan.Finished(); ++i) {
        ctx.dt = kFrame;
        r = plan.Tick(ctx);
        ASSERT_NE(r.state, StepResult::State::Failed) << r.why;
        world.Frame(kFrame);
    }
    ASSERT_TRUE(plan.Finished()) << "stuck at " << plan.CurrentName();
    EXPECT_TRUE(ctx.farmer->isDudeDriver);
    EXPECT_EQ(ctx.vehicles->currentIndex, 2);
    engine::SceneObject* tractor = At("/Tractor");
    EXPECT_LT(PathPlanner::GroundDistance(tractor->GetTransform().Position(), goal), 2.5f);
    EXPECT_LT(std::fabs(ctx.Driven()->ForwardSpeed()), 1.0f);
}

// A level the scene cannot play, and one it does not have, fail with their reason and
// the run goes on to the next; the exit code says so.
TEST_F(PilotTest, ReportsLevelsItCannotPlayAndGoesOn) {
    Start(0);
    const LevelReport report = Play({1, 40});
    ASSERT_EQ(report.Results().size(), 2u);
    const LevelResult& plough = report.Results()[0];
    EXPECT_EQ(plough.index, 1);
    EXPECT_EQ(plough.mission, "plough");
    EXPECT_FALSE(plough.completed);
    EXPECT_NE(plough.why.find("HullMachineController"), std::string::npos) << plough.why;
    EXPECT_NE(report.Results()[1].why.find("no level 40"), std::string::npos)
        << report.Results()[1].why;
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_EQ(game::StoredKeys::Get(game::StoredKeys::LevelNo), 40);
}

// Over a saved game that takes nothing (its folder is read-only, so saving is off) the pilot
// never prints coins as if they were stored: each level says they were not saved, an error
// line goes out, and the run fails.
TEST_F(PilotTest, ASavedGameThatTakesNothingFailsTheRunWithAnErrorLine) {
    char pattern[] = "/tmp/cropline-pilot-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "prefs.sqlite";
    ASSERT_TRUE(engine::PreferenceStore::Open(file));
    game::StoredKeys::Set(game::StoredKeys::TotalCoins, 900);
    engine::PreferenceStore::Close();
    ASSERT_TRUE(engine::PreferenceStore::Open(file, engine::PreferenceStore::Access::ReadOnly));
    Start(0);
    const LevelReport report = Play({40});
    engine::PreferenceStore::Close();
    std::filesystem::remove_all(pattern);

    ASSERT_EQ(report.Results().size(), 1u);
    EXPECT_NE(report.Results()[0].unsaved.find("saving is off"), std::string::npos)
        << report.Results()[0].unsaved;
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("coins 900 -> not saved"), std::string::npos) << printed[0];
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("autoplay: error: level 40: its coins were not saved (", 0), 0u)
        << errors[0];
    EXPECT_EQ(report.ExitCode(), 1);
}

}  // namespace
}  // namespace game::autoplay
