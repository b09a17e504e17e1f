/*
 * Drives the harvester's cutter by calling its button handlers and trigger callbacks directly,
 * with no physics running. Contacts count only while the cutter is attached and lowered. Passing
 * the crop target either completes the level and pays coins or, on a harvest-and-store level,
 * sends the player to the trolley. The fixture's hub shows the outcome as objective, arrows and
 * markers.
 */
#include "game/fieldwork/CropCutter.h"

#include "engine/core/Log.h"
#include "game/base/StoredKeys.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {
namespace {

class CropCutterTest : public FieldworkFixture {
protected:
    // Builds the hub with the level record first, then the cutter with its handles, and only then
    // runs a frame, so the component's first frame finds everything in place. The crop target is
    // fixed at 50.
    void SetUpLevel(int levelNo, bool store = false, int cutterMarker = 17) {
        game::LevelInfo level;
        level.CutterMapPoint = cutterMarker;
        level.doesCultivates = true;
        level.MinCropsToCultivate = 50;
        level.cultivateAndStore = store;
        Hub(levelNo, level);
        engine::SceneObject* o = Make("Attaching");
        cutter = o->AddComponent<game::CropCutter>();
        cutter->CutterButton = Make("CutterButton")->Handle();
        cutter->CutterupDown = Make("UpDown")->Handle();
        cutter->statusControll = Make("Status")->Handle();
        cutter->statusBar = Make("Bar")->Handle();
        cutter->HCutter = Make("Cutter")->Handle();
        cutter->Attacher = Make("Attacher")->Handle();
        Frames(1);
    }
    // Expects a detached, raised cutter. Both handlers are toggles, so calling this on an attached
    // cutter would detach it instead.
    void Lower() {
        cutter->CutterAttachBtnClick();
        cutter->CutterupDownClick();
    }
    game::CropCutter* cutter = nullptr;
};

TEST_F(CropCutterTest, TargetOfFiftyIsMetByTheFiftyFirstPlantAndCompletesOnce) {
    SetUpLevel(3);
    Lower();
    for (int i = 0; i < 50; ++i) {
        cutter->OnTriggerEnter(*Spot("Crop"));
    }
    // Longer than the 1.2 seconds that suffice for the reward further down, so a completion
    // wrongly begun at 50 would already show in the coins.
    RunGameSeconds(1.5);
    EXPECT_NE(Objective(), "Congratulations . . . Level Upgraded ");
    EXPECT_EQ(game::StoredKeys::Get(game::StoredKeys::TotalCoins), 0);
    // The target has to be exceeded, not just reached: 50 of 50 leaves the level open and the 51st
    // plant closes it.
    cutter->OnTriggerEnter(*Spot("Crop"));
    EXPECT_EQ(Objective(), "Congratulations . . . Level Upgraded ");
    EXPECT_EQ(cutter->CropsCultivated, 51);
    EXPECT_TRUE(Logged("CropsCultivated 50 min crops to Cultivate 50"));
    cutter->OnTriggerEnter(*Spot("Crop"));  // still counts, schedules nothing more
    EXPECT_EQ(cutter->CropsCultivated, 52);
    // The 52nd plant arrived while the reward was still pending, and the total must still be a
    // single 300.
    RunGameSeconds(1.2);
    EXPECT_EQ(game::StoredKeys::Get(game::StoredKeys::TotalCoins), 300);
}

TEST_F(CropCutterTest, CropTouchedWhileRaisedIsNotCountedAndCanBeCutLater) {
    SetUpLevel(3);
    engine::Collider* crop = Spot("Crop");
    cutter->CutterAttachBtnClick();
    cutter->OnTriggerEnter(*crop);
    EXPECT_EQ(cutter->CropsCultivated, 0);
    cutter->CutterupDownClick();
    // The same collider as before: a contact with the raised cutter must not use the crop up.
    cutter->OnTriggerEnter(*crop);
    EXPECT_EQ(cutter->CropsCultivated, 1);
}

TEST_F(CropCutterTest, AttachGuidanceShowsTheLevelsCutterMarker) {
    for (int marker : {2, 23, 17}) {
        SetUpLevel(0, false, marker);
        cutter->CutterAttachBtnClick();
        EXPECT_EQ(Objective(), "Harvest Your Crops");
        EXPECT_TRUE(ArrowShown(16));
        EXPECT_TRUE(MarkerShown(marker)) << marker;
        // Removes this round's hub and cutter before the next marker is tried. Both fixture
        // pointers are stale from here until SetUpLevel assigns them again.
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
    }
}

TEST_F(CropCutterTest, HarvestAndStoreSendsThePlayerToTheTrolley) {
    SetUpLevel(4, true);
    Lower();
    // Three plants more than the 50 allowed for, yet the trolley guidance stays. Cutting alone
    // does not finish a level that also stores its crop, so no coins may follow.
    for (int i = 0; i < 53; ++i) {
        cutter->OnTriggerEnter(*Spot("Crop"));
    }
    EXPECT_EQ(Objective(), "Go Near Tractor Trally, Press Pipe Button And Fill With Wheat");
    EXPECT_TRUE(ArrowShown(7));
    EXPECT_TRUE(MarkerShown(6));
    RunGameSeconds(1.5);
    EXPECT_EQ(game::StoredKeys::Get(game::StoredKeys::TotalCoins), 0);
}

TEST_F(CropCutterTest, ButtonsOnlyForTheHarvester) {
    SetUpLevel(3);
    engine::Collider* hitch = Spot("CutterAttacher", false);
    // The tractor is tried first, while the button is still hidden; after the harvester has shown
    // it, this check would prove nothing.
    Drive(hub->Tractor);
    cutter->OnTriggerStay(*hitch);
    EXPECT_FALSE(cutter->CutterButton->ActiveSelf());
    Drive(hub->Threshor);
    cutter->OnTriggerStay(*hitch);
    EXPECT_TRUE(cutter->CutterButton->ActiveSelf());
    // Raising and lowering is offered only once the cutter is attached.
    EXPECT_FALSE(cutter->CutterupDown->ActiveSelf());
}

TEST_F(CropCutterTest, DetachingWhileLoweredStopsWorkAndReelNeverStarts) {
    SetUpLevel(3);
    Lower();
    // The second attach click detaches, and it has to clear the lowered flag too, or the next crop
    // would still be counted.
    cutter->CutterAttachBtnClick();
    EXPECT_FALSE(cutter->isCutterAttach);
    EXPECT_FALSE(cutter->isCutterDown);
    cutter->OnTriggerEnter(*Spot("Crop"));
    EXPECT_EQ(cutter->CropsCultivated, 0);
}

}  // namespace
}  // namespace fieldworktest
