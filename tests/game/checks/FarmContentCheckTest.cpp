/*
 * Builds the game's GamePlay scene from its content file and holds the level records and the
 * content check against it. For each test SetUp reads the text, parses it into a plan, builds a
 * scene and finds the controller that carries the level records. Some tests compare those records
 * with values written out here by level index; others damage the text or the built objects and
 * look for the expected words in the error. The tests work through a shared scene and a pointer
 * into it, so whatever replaces the scene must also renew the pointer.
 */
#include "game/checks/FarmContentCheck.h"

#include <functional>
#include <map>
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
        // The builder takes over the plan, so plan must not be read after this. The scene is taken
        // out only once BuildAll has succeeded.
        engine::SceneBuilder builder(std::move(plan), "GamePlay");
        ASSERT_TRUE(builder.BuildAll()) << builder.Error().ToText();
        scene = builder.TakeScene();
        hub = scene->Root().FindChild("GameController")->GetComponent<game::GamePlayController>();
        ASSERT_NE(hub, nullptr);
    }

    // Folds the check's result into one string: empty when the scene passes, otherwise the
    // message. A failed comparison then prints the message itself.
    std::string Check() {
        std::string error;
        return game::FarmContentCheck::CheckScene(scene->Root(), error) ? "" : error;
    }

    engine::World world;  // building copies templates through the world
    // Declared after the world, so it is destroyed first, while the world it was built through
    // still exists.
    std::unique_ptr<engine::Scene> scene;
    // Points into scene without owning anything; it dangles once scene is replaced, until SetUp
    // looks it up again.
    game::GamePlayController* hub = nullptr;
};

TEST_F(FarmContentCheckTest, TheFarmProvidesEveryLevel) {
    EXPECT_EQ(Check(), "");
    EXPECT_EQ(hub->Levels.size(), 30u);
    std::string error;
    // This call gets a scene name, not the objects built by the fixture, so it covers the route by
    // name as well.
    EXPECT_TRUE(game::FarmContentCheck::CheckContentScene("GamePlay", error)) << error;
}

// The facts that follow the level index are fields of the farm's level records.
TEST_F(FarmContentCheckTest, LevelRecordsCarryTheFactsOfTheirIndex) {
    // Ends the test on a wrong count, because the loop indexes 30 records without further checks.
    ASSERT_EQ(hub->Levels.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const game::LevelInfo& level = hub->Levels[static_cast<std::size_t>(i)];
        // Index 10 belongs to neither range and falls through to Cotton: 0 to 9 are Wheat, 11 to
        // 15 Rice, and 10 and 16 to 29 Cotton.
        const game::CropKind crop = i < 10               ? game::CropKind::Wheat
                                    : i >= 11 && i <= 15 ? game::CropKind::Rice
                                                         : game::CropKind::Cotton;
        EXPECT_EQ(level.Crop, crop) << i;
        EXPECT_EQ(level.TrolleyLeadsToStore, i == 8) << i;
        EXPECT_EQ(level.HideArrowShowsNext, i >= 10 && i <= 13) << i;
        if (level.doesCultivates) {
            // Only cultivating levels are held to a marker. Levels 0 and 21 expect 2, levels 14
            // and 27 expect 23, and the rest expect 17.
            const int marker = i == 0 || i == 21 ? 2 : (i == 14 || i == 27 ? 23 : 17);
            EXPECT_EQ(level.CutterMapPoint, marker) << i;
        }
        EXPECT_EQ(level.ShowsHandHints, i == 0) << i;
    }
}

// Flattens a guidance into one line so that a single comparison covers all its fields. Objective
// "Now Start Sowing Your Field" with arrow 16 and marker 10 gives "Now Start Sowing Your Field |
// 16 10"; a debug line is added only when there is one. A guidance that is not given becomes "".
std::string Text(const game::LevelGuidance& g) {
    if (!g.Given()) {
        return "";
    }
    std::string t =
        g.Objective + " | " + std::to_string(g.Arrow) + " " + std::to_string(g.MapPoint);
    return g.DebugLine.empty() ? t : t + " | " + g.DebugLine;
}

// The guidance of a mission step by level index, as the farm's records give it.
TEST_F(FarmContentCheckTest, LevelRecordsCarryTheGuidanceOfTheirIndex) {
    const std::string plough = "Now Plough Your Fields | 16 5 | Level No 1 Hull Button Clicked";
    const std::string ploughBoth =
        "Congratulations. You Have Acquired Another Land. Now Plough On Both Lands | 16 19 | "
        "Level No 10 Hull Button Clicked";
    // Ends in a space because the marker number is appended below: spray + "15" ends in "| 16 15".
    const std::string spray = "Go and Spray Chemicals on Your Crops for Pest Control | 16 ";
    const std::map<int, std::string> attach = {
        {1, plough},
        {16, plough},
        {10, ploughBoth},
        {23, ploughBoth},
        {3, "Now Start Sowing Your Field | 16 10"},
        {11, "Plant Rice Seeds In Both Lands With Drill Machine | 16 20"},
        {17, "Plant Cotton Seeds In your Land With Drill Machine | 16 20"},
        {24, "Plant Cotton Seeds In Both Lands With Drill Machine | 16 20"},
        {5, "Spray Water on Your Crops | 16 14"},
        {19, "Spray Water on Your Crops | 16 14"},
        {12, "Spray Water on Both Fields | 16 21"},
        {25, "Spray Water on Both Fields | 16 21"},
        {6, spray + "15"},
        {20, spray + "15"},
        {13, spray + "22"},
        {26, spray + "22"},
    };
    // These guidances name an arrow but no map marker, hence the -1 at the end of each line.
    const std::map<int, std::string> wheatBags = {
        {16, "Sell Your Rice Bags to John | 14 -1"},
        {17, "Sell Your Rice Bags to the Rice Mill | 15 -1"},
        {18, "Sell Your Rice Bags to the Black Market in Hill Area | 15 -1"},
        {19, "Sell Your rice to hill market | 15 -1"},
    };
    const std::map<int, std::string> hay = {{19, "Sell Your Hay Stock to the Hill Market | 15 -1"}};
    // An index without an entry yields "", the same as Text gives for a guidance that is not
    // given. Levels left out of a map are thereby required to have no such guidance.
    auto at = [](const std::map<int, std::string>& m, int i) {
        auto it = m.find(i);
        return it == m.end() ? std::string() : it->second;
    };
    ASSERT_EQ(hub->Levels.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const game::LevelInfo& level = hub->Levels[static_cast<std::size_t>(i)];
        EXPECT_EQ(Text(level.AttachGuidance), at(attach, i)) << i;
        EXPECT_EQ(Text(level.WheatBagsGuidance), at(wheatBags, i)) << i;
        EXPECT_EQ(Text(level.HayGuidance), at(hay, i)) << i;
    }
}

// A level record's field of the wrong kind is refused on reading, naming file and place.
TEST_F(FarmContentCheckTest, AGuidanceOfTheWrongKindNamesFileAndPlace) {
    const auto file = engine::ContentPaths::Root() / "scenes" / "GamePlay.json";
    std::string text, why;
    ASSERT_TRUE(engine::FileReader::Read(file, engine::FileReader::Kind::Content, text, why));
    // The same objective is expected at levels 1 and 16. Only the first match in the text is
    // changed, which is why the error has to name Levels[1].
    const std::string given = "\"Objective\": \"Now Plough Your Fields\"";
    const std::size_t at = text.find(given);
    // Without a match, at would be npos and replace would throw, so a changed spelling in the
    // content stops the test here.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, given.size(), "\"Objective\": 16");
    engine::SceneSpec plan;
    engine::ContentError error;
    ASSERT_FALSE(engine::ContentReader::ReadScene(text, file.string(), plan, error));
    const std::string e = error.ToText();
    EXPECT_NE(e.find("GamePlay.json"), std::string::npos) << e;
    EXPECT_NE(e.find("Levels[1]"), std::string::npos) << e;
    EXPECT_NE(e.find("AttachGuidance"), std::string::npos) << e;
}

TEST_F(FarmContentCheckTest, NamesTheFirstMissingPiece) {
    // One way to break the farm: what labels the case in a failure, breakIt changes the controller
    // or the object tree, and expected is a part of the message, not necessarily all of it.
    struct Case {
        const char* what;
        std::function<void(game::GamePlayController&, engine::SceneObject&)> breakIt;
        const char* expected;
    };
    // Several cases sit just past a limit. With 24 arrows the last valid index is 23, so 24 is
    // refused; with 27 markers 27 is refused, and since -1 means none, -2 is the first bad value
    // below. A harvest target needs one plant more than its number, so 60 plants do not satisfy a
    // target of 60.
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
             // The land stays in the tree but loses both its enabled collider and its tag, and the
             // error is reported through the level whose Field contains it.
             root.FindChild("Fields/PloughOneLand/Land")
                 ->GetComponent<engine::Collider>()
                 ->SetEnabled(false);
             root.FindChild("Fields/PloughOneLand/Land")->SetTag("Untagged");
         },
         "Levels[1]: Field /Fields/PloughOneLand holds no land tagged \"EmptyField\""},
        {"a start position", [](auto& h, auto&) { h.Levels[29].playerPosition = {}; },
         "Levels[29]: playerPosition is not set"},
        {"an attach arrow", [](auto& h, auto&) { h.Levels[3].AttachGuidance.Arrow = 24; },
         "Levels[3]: AttachGuidance.Arrow 24 is not one of the 24"},
        {"an attach marker", [](auto& h, auto&) { h.Levels[5].AttachGuidance.MapPoint = -2; },
         "Levels[5]: AttachGuidance.MapPoint -2 is not one of the 27 (or -1 for none)"},
        {"a guidance without its text",
         [](auto& h, auto&) { h.Levels[19].HayGuidance.Objective.clear(); },
         "Levels[19]: HayGuidance has no Objective"},
        {"a marker on a load's guidance",
         [](auto& h, auto&) { h.Levels[16].WheatBagsGuidance.MapPoint = 3; },
         "Levels[16]: WheatBagsGuidance.MapPoint is not used"},
        {"a cutter marker", [](auto& h, auto&) { h.Levels[14].CutterMapPoint = 27; },
         "Levels[14]: CutterMapPoint 27 is not one of the 27"},
    };
    for (const Case& c : cases) {
        // Builds a new farm for each case, on top of the one made before the test began. Otherwise
        // the first broken piece would still be there and its message would hide the later ones.
        SetUp();
        c.breakIt(*hub, scene->Root());
        // If the check wrongly passes, Check returns "", in which no expected text can be found,
        // so the case fails.
        EXPECT_NE(Check().find(c.expected), std::string::npos) << c.what << ": " << Check();
    }
}

}  // namespace
