#include "game/checks/FarmContentCheck.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"
#include "game/gameplay/GamePlayController.h"

namespace {

// The game's own farm, built but not live, so a test can break one thing in it.
class FarmContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto file = engine::ContentPaths::Root() / "scenes" / "GamePlay.json";
        std::string text, why;
        ASSERT_TRUE(engine::FileReader::Read(file, engine::FileReader::Kind::Content, text, why))
            << why;
        engine::SceneSpec plan;
        engine::ContentError error;
        ASSERT_TRUE(engine::ContentReader::ReadScene(text, file.string(), plan, error))
            << error.ToText();
        engine::SceneBuilder builder(std::move(plan), "GamePlay");
        ASSERT_TRUE(builder.BuildAll()) << builder.Error().ToText();
        scene = builder.TakeScene();
        hub = scene->Root().FindChild("GameController")->GetComponent<game::GamePlayController>();
        ASSERT_NE(hub, nullptr);
    }

    std::string Check() {
        std::string error;
        return game::FarmContentCheck::CheckScene(scene->Root(), error) ? "" : error;
    }

    engine::World world;  // building copies templates through the world
    std::unique_ptr<engine::Scene> scene;
    game::GamePlayController* hub = nullptr;
};

TEST_F(FarmContentCheckTest, TheFarmProvidesEveryLevel) {
    EXPECT_EQ(Check(), "");
    EXPECT_EQ(hub->Levels.size(), 30u);
    std::string error;
    EXPECT_TRUE(game::FarmContentCheck::CheckContentScene("GamePlay", error)) << error;
}

// The facts that follow the level index are fields of the farm's level records.
TEST_F(FarmContentCheckTest, LevelRecordsCarryTheFactsOfTheirIndex) {
    ASSERT_EQ(hub->Levels.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const game::LevelInfo& level = hub->Levels[static_cast<std::size_t>(i)];
        const game::CropKind crop = i < 10               ? game::CropKind::Wheat
                                    : i >= 11 && i <= 15 ? game::CropKind::Rice
                                                         : game::CropKind::Cotton;
        EXPECT_EQ(level.Crop, crop) << i;
        EXPECT_EQ(level.TrolleyLeadsToStore, i == 8) << i;
        EXPECT_EQ(level.HideArrowShowsNext, i >= 10 && i <= 13) << i;
        if (level.doesCultivates) {
            const int marker = i == 0 || i == 21 ? 2 : (i == 14 || i == 27 ? 23 : 17);
            EXPECT_EQ(level.CutterMapPoint, marker) << i;
        }
    }
}

TEST_F(FarmContentCheckTest, NamesTheFirstMissingPiece) {
    struct Case {
        const char* what;
        std::function<void(game::GamePlayController&, engine::SceneObject&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"an arrow", [](auto& h, auto&) { h.Arrows[5] = {}; }, "Arrows[5] is not set"},
        {"the last marker", [](auto& h, auto&) { h.MapPoints.pop_back(); },
         "MapPoints holds 26 entries; 27 are needed"},
        {"a panel", [](auto& h, auto&) { h.OutOfFuelController = {}; },
         "OutOfFuelController is not set"},
        {"a harvest target beyond its plants",
         [](auto& h, auto&) { h.Levels[0].MinCropsToCultivate = 60; },
         "Levels[0]: Crops /Fields/HarvestCrops holds 60 spots tagged \"Crop\"; the target 60 "
         "needs 61"},
        {"a sowing land", [](auto& h, auto&) { h.Levels[3].EmptyCrops = {}; },
         "Levels[3]: EmptyCrops is not set"},
        {"a plough land without its trigger",
         [](auto&, engine::SceneObject& root) {
             root.FindChild("Fields/PloughOneLand/Land")
                 ->GetComponent<engine::Collider>()
                 ->SetEnabled(false);
             root.FindChild("Fields/PloughOneLand/Land")->SetTag("Untagged");
         },
         "Levels[1]: Field /Fields/PloughOneLand holds no land tagged \"EmptyField\""},
        {"a start position", [](auto& h, auto&) { h.Levels[29].playerPosition = {}; },
         "Levels[29]: playerPosition is not set"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.breakIt(*hub, scene->Root());
        EXPECT_NE(Check().find(c.expected), std::string::npos) << c.what << ": " << Check();
    }
}

}  // namespace
