/*
 * Runs the hub on a test farm and checks level setup, guidance arrows and map markers, vehicle
 * entry texts, rewards, unlocking, panels and scene changes. Start brings a level fully up, while
 * Load stops before the hub's first frame, so a test can edit the level's record and then call
 * Frames(1) to have the hub read it. Stored keys, the time scale and the listener's volume live
 * outside the hub, so a test that loops over cases has to set or restore them itself. Guidance is
 * compared as whole sets of shown indexes, so an arrow too many fails as surely as one missing.
 */
#include "game/gameplay/GamePlayController.h"

#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game {
namespace {

using gameplaytest::TestFarmFixture;

class GamePlayControllerTest : public TestFarmFixture {
protected:
    // The record of the level loaded (the hub reads "LevelNo" only as it starts).
    LevelInfo& Record() {
        // Call this only after a level that has a record was loaded, and before the frame that
        // starts the hub if the edit is to affect its setup.
        return hub->Levels[static_cast<std::size_t>(StoredKeys::Get(StoredKeys::LevelNo))];
    }
    // Indexes of the arrows (or markers) shown now.
    std::set<int> ShownArrows() const {
        std::set<int> out;
        // The range takes in the highest arrow index the tests expect, 22; raise it if a row uses
        // an arrow of 24 or more, or that arrow would go unnoticed.
        for (int i = 0; i < 24; ++i) {
            if (ArrowShown(i)) {
                out.insert(i);
            }
        }
        return out;
    }
    std::set<int> ShownMarkers() const {
        std::set<int> out;
        // Marker 26, used by the plants row, is the last one this range reaches.
        for (int i = 0; i < 27; ++i) {
            if (MarkerShown(i)) {
                out.insert(i);
            }
        }
        return out;
    }
    std::string CoinsText() const {
        // The complete panel is hidden for most of a level, so the text is looked up with FindAny,
        // which also finds hidden objects.
        return FindAny("/Canvas/CompletePanel/Reward")->GetComponent<engine::Text>()->text;
    }
};

TEST_F(GamePlayControllerTest, EmptyStorePlaysLevelZeroWithItsGuidance) {
    Start();
    EXPECT_EQ(hub->LevelNo, 0);
    EXPECT_TRUE(hub->HasSelectedLevel());
    EXPECT_EQ(Objective(), "Go and Drive Harvester");
    EXPECT_EQ(ShownArrows(), (std::set<int>{1}));
    EXPECT_EQ(ShownMarkers(), (std::set<int>{0}));
    EXPECT_TRUE(Shown("/Fields/WheatField"));
    EXPECT_FALSE(Shown("/Fields/PloughField"));
    EXPECT_FALSE(Shown("/Canvas/Loading"));
    EXPECT_TRUE(Shown("/Canvas/HelpingArt"));
    for (const char* hidden :
         {"/Places/WheatBagsPickPlace", "/Places/SellCityPlace", "/Places/ShadePositionForWheat",
          "/Trolley/Loads/Animals", "/Canvas/CompletePanel", "/Canvas/PausedPanel",
          "/Canvas/OutOfFuelPanel", "/Canvas/GameOverPanel"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(GamePlayControllerTest, SoundSwitchedOffMutesTheListener) {
    StoredKeys::Set(StoredKeys::GameSounds, 1);
    Start();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    // The volume is static and would outlast this test, so it is put back for the tests that
    // follow.
    engine::AudioListener::SetVolume(1.0f);
}

TEST_F(GamePlayControllerTest, LevelWithSeveralFlagsKeepsTheLastTextAndShowsAllGuidance) {
    // Load instead of Start: the three flags must be in the record before the hub's first frame
    // reads it.
    Load(1);
    Record().doesCultivates = true;
    Record().doesHull = true;
    Record().animalsTransport = true;
    Frames(1);
    EXPECT_EQ(Objective(), "Go and Drive Tractor Trolly");
    // Each flag adds its own pair: cultivating gives arrow 1 and marker 0, the hull flag arrow 6
    // and marker 3, animals arrow 7 and marker 6. Only the text and the two "last selected"
    // indexes are overwritten, so they end with the animals' values.
    EXPECT_EQ(ShownArrows(), (std::set<int>{1, 6, 7}));
    EXPECT_EQ(ShownMarkers(), (std::set<int>{0, 3, 6}));
    EXPECT_EQ(hub->LastSelectedArrow, 7);
    EXPECT_EQ(hub->LastSelectedMapPoint, 6);
    EXPECT_TRUE(Shown("/Places/AnimalsPickPlace"));
}

TEST_F(GamePlayControllerTest, GrainLevelEightHidesArrowSevenOnceButRecordsIt) {
    Load(8);
    // Level 8 carries both cultivateAndStore and dropWheatStorageHouse; clearing the first leaves
    // the storage guidance alone, without the harvester's.
    Record().cultivateAndStore = false;
    Frames(1);
    EXPECT_EQ(Objective(), "Go and Drive Tractor Trolly");
    EXPECT_FALSE(ArrowShown(7));
    // The record says 7 although arrow 7 is not on show, so the index tells which arrow was chosen
    // last, not which one is visible.
    EXPECT_EQ(hub->LastSelectedArrow, 7);
    EXPECT_TRUE(hub->track);
    EXPECT_EQ(ShownMarkers(), (std::set<int>{6}));
    // The harvester waits at its grain position under the shade.
    EXPECT_EQ(At("/Harvester")->GetTransform().Position(),
              At("/Places/ThreshorPositionForWheat")->GetTransform().Position());
    EXPECT_TRUE(Shown("/Places/ShadePositionForWheat"));
}

TEST_F(GamePlayControllerTest, HarvestAndStoreLevelStartsAtTheHarvester) {
    Start(8);  // cultivateAndStore and dropWheatStorageHouse
    EXPECT_EQ(Objective(), "Go and Drive Harvester");
    EXPECT_EQ(ShownArrows(), (std::set<int>{1}));
    EXPECT_EQ(ShownMarkers(), (std::set<int>{}));
    EXPECT_FALSE(Shown("/Places/ShadePositionForWheat"));  // the harvester stays in the yard
}

TEST_F(GamePlayControllerTest, TransportLevelMovesTheSalePointToTheLevelsPosition) {
    Start(4);  // animals, with a transport position
    EXPECT_TRUE(Shown("/Places/AnimalsPickPlace"));
    EXPECT_EQ(At("/Places/SellCityPlace"), nullptr);  // still hidden, but moved
    engine::SceneObject* sale = FindAny("/Places/SellCityPlace");
    EXPECT_EQ(sale->GetTransform().Position(),
              At("/Places/SalePointNorth")->GetTransform().Position());
}

TEST_F(GamePlayControllerTest, CropKindAndParticleTintFollowTheLevelsRecord) {
    struct Case {
        int level;
        CropKind kind;
        const char* texture;
        engine::Color tint;
    };
    const Case cases[] = {
        {9, CropKind::Wheat, "Wheat", {1.0f, 0.4392157f, 0.0f, 1.0f}},
        {10, CropKind::Cotton, "Cotton", {1, 1, 1, 1}},
        {11, CropKind::Rice, "Rice", {0.6078431f, 0.7215686f, 0.2862745f, 1.0f}},
        {0, CropKind::Wheat, "Wheat", {1.0f, 0.4392157f, 0.0f, 1.0f}},
        {15, CropKind::Wheat, "Wheat", {1.0f, 0.4392157f, 0.0f, 1.0f}},  // no record
    };
    for (const Case& c : cases) {
        // New materials for each case, so a texture or tint left by the level before cannot make
        // the next one pass.
        auto crop = std::make_shared<engine::Material>();
        auto grain = std::make_shared<engine::Material>();
        Load(c.level);
        // The hub's materials are swapped before its first frame, because that is when it applies
        // the crop texture and the tint. Level 15 has no record and still ends up with wheat.
        hub->CropMaterials = {engine::AssetRef<engine::Material>(crop, "TestCrop")};
        hub->WheatparticlesHarvester = engine::AssetRef<engine::Material>(grain, "TestGrain");
        Frames(1);
        EXPECT_EQ(hub->SelectedLevelInfo.Crop, c.kind) << c.level;
        EXPECT_EQ(crop->mainTexture.Name(), c.texture) << c.level;
        EXPECT_EQ(grain->GetColor("_TintColor"), c.tint) << c.level;
    }
}

TEST_F(GamePlayControllerTest, LevelWithoutARecordIsReportedAndSetsNothingUp) {
    Start(20);
    EXPECT_FALSE(hub->HasSelectedLevel());
    EXPECT_NE(engine::Log::Find("level 20 has no entry in Levels", true), nullptr);
    EXPECT_TRUE(ShownArrows().empty());
    engine::SceneObject* farmer = At("/Farmer");
    const engine::Vector3 before = farmer->GetTransform().Position();
    // With no record there is no start position to use, so the call must leave the farmer where he
    // stands.
    hub->initPlayerPosition(farmer);
    EXPECT_EQ(farmer->GetTransform().Position(), before);
}

TEST_F(GamePlayControllerTest, FarmerStartsAtTheLevelsPlayerPosition) {
    Start();
    EXPECT_EQ(At("/Farmer")->GetTransform().Position(),
              At("/Places/Spawn")->GetTransform().Position());
}

TEST_F(GamePlayControllerTest, CompletingALevelPaysAtOnceAndUnlocksAtTheFrontierOnly) {
    struct Case {
        int level;
        int lockFrom;
        int lockFromAfter;
    };
    const Case cases[] = {
        {3, 3, 4},    // the frontier: the next level opens
        {1, 3, 3},    // an earlier level: pays, unlocks nothing
        {11, 11, 11}  // the last level (of 12): nothing beyond it
    };
    // The stored coins are not reset between cases, so the expected total grows by 300 each time:
    // 300, 600, 900.
    int coins = 0;
    for (const Case& c : cases) {
        StoredKeys::Set(StoredKeys::TotalLevels, 12);
        StoredKeys::Set(StoredKeys::LockFrom, c.lockFrom);
        Start(c.level);
        // Drops the lines logged so far, so the coin message found below comes from this
        // completion.
        engine::Log::ClearCapture();
        hub->ShowGameComplete();
        coins += 300;
        // Read before any game time has passed: the coins are paid inside the call, while the
        // panel and the unlocking are checked a second later.
        EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), coins);
        EXPECT_TRUE(Logged("Coins now are = " + std::to_string(coins)));
        EXPECT_FALSE(Shown("/Canvas/CompletePanel"));
        RunGameSeconds(1.0);
        // Levels count from 0, so with 12 of them the last is 11. Completing 3 with LockFrom 3
        // raises it to 4; completing 1 leaves it at 3; completing 11 leaves it at 11, as there is
        // no level 12 to open.
        EXPECT_EQ(StoredKeys::Get(StoredKeys::LockFrom), c.lockFromAfter) << c.level;
        EXPECT_TRUE(Shown("/Canvas/CompletePanel"));
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.000001f);
        EXPECT_EQ(CoinsText(), "Coins +300");
        // The complete panel leaves time almost stopped; at that scale the next case's one-second
        // run would not work as normal play.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(GamePlayControllerTest, GameOverShowsItsPanelThenTheCompleteSequence) {
    StoredKeys::Set(StoredKeys::TotalLevels, 12);
    Start(0);
    hub->GameOver();
    EXPECT_TRUE(Shown("/Canvas/GameOverPanel"));
    RunGameSeconds(1.0);
    EXPECT_TRUE(Shown("/Canvas/CompletePanel"));
    // LockFrom is not set in this test, and level 0 still counts as the frontier, so it rises to
    // 1.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LockFrom), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 0);  // game over pays nothing
}

TEST_F(GamePlayControllerTest, PanelsSetTheirTimeScalesAndEveryLeavingButtonSetsOne) {
    Start();
    hub->PausedClick();
    // Pausing uses a scale ten times smaller than the out-of-fuel and complete panels. Both are
    // close to zero but not zero, and the float comparison is fine enough to tell them apart.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0000001f);
    EXPECT_TRUE(Shown("/Canvas/PausedPanel"));
    hub->ResumedClick();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("/Canvas/PausedPanel"));

    hub->OutOfFuel();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.000001f);
    EXPECT_TRUE(Shown("/Canvas/OutOfFuelPanel"));

    struct Leaving {
        void (GamePlayController::*button)();
        const char* scene;
    };
    const Leaving buttons[] = {{&GamePlayController::RestartClick, "GamePlay"},
                               {&GamePlayController::NextClick, "GamePlay"},
                               {&GamePlayController::HomeClick, "LevelSelection"}};
    for (const Leaving& b : buttons) {
        Start();
        // Stands in for a panel that has slowed time. Without it the scale could already be 1 and
        // the check after the button would prove nothing.
        engine::Time::SetTimeScale(0.000001f);
        GamePlayController* h = hub;  // through a local: GCC misreports member calls on fields
        (h->*b.button)();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(Shown("/Canvas/Loading"));
        // The scene changes on the next frame, not inside the click, which is why the loading
        // panel can be checked first.
        Frames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), b.scene);
    }
}

TEST_F(GamePlayControllerTest, NextOnTheLastLevelReloadsTheLastLevel) {
    StoredKeys::Set(StoredKeys::TotalLevels, 12);
    Start(11);
    hub->NextClick();
    // 11 is the last index of 12 levels, so Next stores it unchanged; from level 5 below it moves
    // on to 6.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LevelNo), 11);
    EXPECT_TRUE(Logged("Starting Level No 11 On Next Button Click"));
    Frames(1);  // the reload it asked for happens before the next level is set up
    Start(5);
    hub->NextClick();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LevelNo), 6);
}

TEST_F(GamePlayControllerTest, NextWithoutAKnownLevelCountStaysAtLevelZero) {
    Start(0);  // "TotalLevels" absent
    hub->NextClick();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LevelNo), 0);
}

TEST_F(GamePlayControllerTest, HelpArtButtons) {
    Start();
    hub->yesClick();
    EXPECT_FALSE(Shown("/Canvas/HelpingArt"));
    EXPECT_TRUE(Shown("/Canvas/Manual"));
    // A second start brings the help art back, so the other button is tested from the same state.
    // Both close the art, but only yesClick opens the manual.
    Start();
    hub->ComeInScene();
    EXPECT_FALSE(Shown("/Canvas/HelpingArt"));
    EXPECT_FALSE(Shown("/Canvas/Manual"));
}

TEST_F(GamePlayControllerTest, GuidanceSwitchesIgnoreEmptyAndMissingEntries) {
    Start(1);
    hub->HideLastSelectedArrow();
    EXPECT_FALSE(ArrowShown(6));
    // Indexes outside the list, above or below, are ignored altogether: nothing is shown and the
    // last selected arrow stays 6.
    hub->EnableArrowWithIndex(40);
    hub->EnableArrowWithIndex(-1);
    EXPECT_EQ(hub->LastSelectedArrow, 6);
    hub->Arrows[2] = {};
    hub->EnableArrowWithIndex(2);  // an empty entry shows nothing but is recorded
    EXPECT_EQ(hub->LastSelectedArrow, 2);
    // The two calls work on different arrows: this one shows 17, while HideSpecificArrow hides 16.
    // That is why 16 is switched on by hand before the hiding is checked.
    hub->ShowSpecificArrow();
    EXPECT_TRUE(ArrowShown(17));
    hub->EnableArrowWithIndex(16);
    hub->HideSpecificArrow();
    EXPECT_FALSE(ArrowShown(16));
}

TEST_F(GamePlayControllerTest, LastArrowBeforeAnyIsNoneButLastMarkerIsZero) {
    Load(2);
    // This is the flag that gives level 2 its guidance; with it cleared the hub starts without
    // choosing any arrow.
    Record().dropWheatStorageHouse = false;  // a level with no guidance at all
    Frames(1);
    EXPECT_EQ(hub->LastSelectedArrow, -1);
    hub->DisableArrowWithIndex(0);
    hub->EnableMapPointWithIndex(0);
    hub->EnableMapPointWithIndex(5);
    hub->HideLastSelectedArrow();  // nothing recorded: nothing hidden
    EXPECT_TRUE(MarkerShown(0));
    // Marker 5 was enabled last, but with the index set to 0 it is marker 0 that gets hidden. For
    // markers 0 is a real entry, whereas the arrows use -1 for none.
    hub->LastSelectedMapPoint = 0;
    hub->HideLastSelectedMapPoint();
    EXPECT_FALSE(MarkerShown(0));
    EXPECT_TRUE(MarkerShown(5));
}

// Vehicle entry, row by row: the vehicle, the level flag, the text and what is shown.
struct EntryCase {
    // In the rows below 0 brings up the trolley texts, 1 the harvester's and 2 the tractor's.
    int vehicle;
    // A pointer to member, so one test body can switch on a different flag of the record for each
    // row.
    bool LevelInfo::*flag;
    int level;
    const char* text;
    std::set<int> arrows;   // shown afterwards
    std::set<int> markers;  // shown afterwards
};

// Inherits the hub helpers and adds the row as a parameter; each EntryCase runs as a separate test
// with its own setup.
class VehicleEntryTest : public GamePlayControllerTest,
                         public ::testing::WithParamInterface<EntryCase> {};

TEST_P(VehicleEntryTest, SwitchesTextArrowAndMarker) {
    const EntryCase& c = GetParam();
    Load(2);
    // Blanks the record so that the row's flag is the only one set and no other row can match.
    Record() = LevelInfo{};
    Record().*c.flag = true;
    Frames(1);
    // Start guidance as a mission would have left it: arrow 13 and marker 14 last.
    hub->EnableArrowWithIndex(13);
    hub->EnableMapPointWithIndex(14);
    // Changed only after the hub has started, so the setup is that of level 2 and the row's number
    // matters just for the call below.
    hub->LevelNo = c.level;
    hub->SelectingVehicleHelp(c.vehicle);
    EXPECT_EQ(Objective(), c.text);
    // Getting in hides the last arrow and marker and shows the next ones. In the first row arrows
    // 1 and 13 are lit before the call; 13 goes, 0 comes, and {0, 1} remains. Markers go from 0
    // and 14 to 0 and 1 in the same way.
    EXPECT_EQ(ShownArrows(), c.arrows);
    EXPECT_EQ(ShownMarkers(), c.markers);
}

// In each pair the first index is the guidance shown at level start, which stays, and the second
// is the one that entering the vehicle adds. A new row needs both, since the sets are compared
// whole.
INSTANTIATE_TEST_SUITE_P(
    Rows, VehicleEntryTest,
    ::testing::Values(
        EntryCase{1, &LevelInfo::doesCultivates, 0, "Attach Cutter with Harvest", {1, 0}, {0, 1}},
        EntryCase{
            2, &LevelInfo::doesHull, 1, "Attach Blade at the back of Tractor", {6, 5}, {3, 4}},
        EntryCase{0,
                  &LevelInfo::dropWheatStorageHouse,
                  2,
                  "Find harvestor and take your tralli under harvestor pipe",
                  {7, 8},
                  {6, 7}},
        EntryCase{2, &LevelInfo::doesDrill, 3, "Attach Drill Machine with Tractor", {6, 4}, {3, 9}},
        EntryCase{0,
                  &LevelInfo::animalsTransport,
                  4,
                  "Find Red Spot and Load Animals in Trolly",
                  {7, 12},
                  {6, 11}},
        EntryCase{2, &LevelInfo::doesWater, 5, "Attach Water Tank with Tractor", {6, 3}, {3, 12}},
        EntryCase{2,
                  &LevelInfo::doesSpray,
                  6,
                  "Attach Chemical Spray Machine with Tractor",
                  {6, 2},
                  {3, 13}},
        EntryCase{0,
                  &LevelInfo::assetsTransport,
                  7,
                  "Find Red Spot and Load Hay Stock in Trolly",
                  {7, 11},
                  {6, 16}},
        EntryCase{0,
                  &LevelInfo::wheatTransport,
                  9,
                  "Find Red Spot and Load Wheat Bags in Trolly",
                  {7, 10},
                  {6, 18}},
        EntryCase{0,
                  &LevelInfo::woolTransport,
                  15,
                  "Find Red Spot and Load Wool Bags in Trolly",
                  {7, 18},
                  {6, 24}},
        EntryCase{0,
                  &LevelInfo::MilkTransport,
                  18,
                  "Go To Dairy Farm and Load Milk Cartons in Trolly",
                  {7, 20},
                  {6, 25}},
        EntryCase{0,
                  &LevelInfo::PlantsTransport,
                  22,
                  "Find Red Spot and Load Plants and Flowers in Trolly",
                  {7, 22},
                  {6, 26}}));

TEST_F(GamePlayControllerTest, EntryRowsNeedTheirVehicle) {
    Start(1);  // plough
    // Neither the trolley nor the harvester has a row for a plough level, so text and arrow must
    // stay as the start left them until vehicle 2 is entered.
    hub->SelectingVehicleHelp(0);
    hub->SelectingVehicleHelp(1);
    EXPECT_EQ(Objective(), "Go and Drive Tractor");
    EXPECT_EQ(ShownArrows(), (std::set<int>{6}));
    hub->SelectingVehicleHelp(2);
    EXPECT_EQ(Objective(), "Attach Blade at the back of Tractor");
}

TEST_F(GamePlayControllerTest, HarvestAndStoreEntryRows) {
    Start(3);
    // The hub is already running, so its selected record is replaced directly; editing the entry
    // in Levels is for use before the first frame.
    hub->SelectedLevelInfo = LevelInfo{};
    hub->SelectedLevelInfo.cultivateAndStore = true;
    // Shows marker 0 first, so that its disappearance after entering the harvester can be seen.
    hub->EnableMapPointWithIndex(0);
    hub->SelectingVehicleHelp(1);
    EXPECT_EQ(Objective(), "Attach Cutter with Harvest");
    EXPECT_TRUE(ArrowShown(0));
    EXPECT_FALSE(MarkerShown(0));
    EXPECT_TRUE(Shown("/Canvas/Hud/HarvestMenu"));
    EXPECT_TRUE(Shown("/Canvas/Hud/HarvestStat"));

    // Makes 6 the last marker. Unlike the harvester row above, the trolley row does not hide it
    // and adds marker 8 beside it; the last arrow, 0, does give way to 7.
    hub->EnableMapPointWithIndex(6);
    hub->SelectingVehicleHelp(0);
    EXPECT_EQ(Objective(), "Drive Trolly Under the Harvest Pipe and Fill Your Trolly with Wheat");
    EXPECT_FALSE(ArrowShown(0));
    EXPECT_TRUE(ArrowShown(7));
    EXPECT_TRUE(MarkerShown(6));  // the last marker stays shown
    EXPECT_TRUE(MarkerShown(8));
    EXPECT_FALSE(Shown("/Canvas/Hud/HarvestMenu"));
    EXPECT_FALSE(Shown("/Canvas/Hud/HarvestStat"));
}

TEST_F(GamePlayControllerTest, StoreLevelTrolleyGoesStraightToTheStorageHouse) {
    Start(8);  // cultivateAndStore and dropWheatStorageHouse: both trolley rows apply
    hub->SelectingVehicleHelp(0);
    EXPECT_EQ(Objective(), "Leave Harvestor and Drive Tractor Trolly Towards Wheat Storage House");
    // Arrow 8 belongs to the plain storage row and arrow 7 to the plain harvest-and-store row.
    // With both flags set neither is left showing; arrow 9 takes their place, while markers 7 and
    // 8, one from each row, both stay.
    EXPECT_FALSE(ArrowShown(8));
    EXPECT_FALSE(ArrowShown(7));
    EXPECT_TRUE(ArrowShown(9));
    EXPECT_EQ(hub->LastSelectedArrow, 9);
    EXPECT_TRUE(MarkerShown(7));
    EXPECT_TRUE(MarkerShown(8));
}

}  // namespace
}  // namespace game
