/*
 * Runs the towed implements (drill, water tank and plough) through attaching, lowering or
 * switching on, working and detaching. Handlers and trigger callbacks are called directly, and
 * timed effects are reached by letting game seconds pass. The level record supplies the work
 * target and the guidance shown on attaching, which the hub displays. Drill and water tank count
 * crop spots, while the plough hands its state to a separate Cultivate component on the same
 * object.
 */
#include "game/fieldwork/ImplementMachine.h"

#include "game/fieldwork/Cultivate.h"
#include "game/fieldwork/DrillMachineController.h"
#include "game/fieldwork/HullMachineController.h"
#include "game/fieldwork/WaterMachineController.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {
namespace {

class ImplementMachineTest : public FieldworkFixture {
protected:
    // A sowing level whose record leads the attached drill with `attach`.
    game::DrillMachineController* Drill(int levelNo, const game::LevelGuidance& attach = {}) {
        // The hub needs the record before the drill exists and runs its first frame, so this order
        // matters. With the default, empty guidance, attaching leaves the hub's texts and pointers
        // alone.
        game::LevelInfo level;
        level.doesDrill = true;
        level.MinCropsToDrill = 50;
        level.AttachGuidance = attach;
        Hub(levelNo, level);
        auto* d = Make("Drill")->AddComponent<game::DrillMachineController>();
        d->DrillMachine = d->Owner().Handle();
        d->DrillAttacher = Make("DrillAttacher")->Handle();
        d->DrillConnector = Make("DrillConnector")->Handle();
        d->drillAttachBtn = Make("AttachBtn")->Handle();
        d->drillUpDownBtn = Make("UpDownBtn")->Handle();
        d->statusControll = Make("Status")->Handle();
        d->statusBar = Make("Bar")->Handle();
        Frames(1);
        return d;
    }
};

TEST_F(ImplementMachineTest, DrillTargetOfFiftyIsMetOnTheFiftyFirstSpotAndCompletesOnce) {
    // The guidance reads as objective, arrow, marker and log line; an empty last field logs
    // nothing of its own.
    auto* drill = Drill(3, {"Now Start Sowing Your Field", 16, 10, ""});
    // Arrow 4 and marker 9 stand in for guidance given on the way to the machine, so that
    // attaching has something to replace.
    hub->EnableArrowWithIndex(4);
    hub->EnableMapPointWithIndex(9);
    drill->DrillAttachBtnClick();
    EXPECT_EQ(Objective(), "Now Start Sowing Your Field");
    EXPECT_TRUE(MarkerShown(10));
    EXPECT_FALSE(MarkerShown(9));  // the level's guidance replaces the entry guidance
    EXPECT_TRUE(ArrowShown(16));
    EXPECT_FALSE(ArrowShown(4));
    engine::Collider* raised = Spot("DrillCrop");
    drill->OnTriggerStay(*raised);
    EXPECT_EQ(drill->cropDrillCount, 0);  // raised: not counted, can be sown later
    drill->DrillUpDownClick();
    EXPECT_TRUE(drill->isDrillDown);
    drill->OnTriggerStay(*raised);
    // The spot touched while raised was just sown as number 1, and 49 more make 50. That equals
    // the target without passing it, so the level stays open until the next spot, the 51st.
    for (int i = 0; i < 49; ++i) {
        drill->OnTriggerStay(*Spot("DrillCrop"));
    }
    EXPECT_NE(Objective(), "Congratulations . . . Level Upgraded ");
    engine::Collider* last = Spot("DrillCrop");
    drill->OnTriggerStay(*last);
    EXPECT_EQ(Objective(), "Congratulations . . . Level Upgraded ");
    // Spot creates the plant inactive, so sowing must have switched it on.
    EXPECT_TRUE(last->Owner().Child(0)->ActiveSelf());  // the sown plant
    // Work after completion still counts, to 52, but must not pay a second time.
    drill->OnTriggerStay(*Spot("DrillCrop"));
    EXPECT_EQ(drill->cropDrillCount, 52);
    RunGameSeconds(1.2);
    EXPECT_EQ(game::StoredKeys::Get(game::StoredKeys::TotalCoins), 300);
}

TEST_F(ImplementMachineTest, OnlyTheTractorGetsButtons) {
    auto* drill = Drill(3);
    engine::Collider* hitch = Spot("TAttacher", false);
    // Neither the harvester nor the tractor with its trolley may take the drill. They go before
    // the tractor because the button is still hidden then.
    for (auto vehicle : {hub->Threshor, hub->TractorTralli}) {
        Drive(vehicle);
        drill->OnTriggerStay(*hitch);
        EXPECT_FALSE(drill->drillAttachBtn->ActiveSelf());
    }
    Drive(hub->Tractor);
    drill->OnTriggerStay(*hitch);
    EXPECT_TRUE(drill->drillAttachBtn->ActiveSelf());
    EXPECT_FALSE(drill->drillUpDownBtn->ActiveSelf());
}

TEST_F(ImplementMachineTest, ASowingLevelWithoutAttachGuidanceKeepsItsObjective) {
    auto* drill = Drill(7);
    hub->SetObjective("Attach Drill Machine with Tractor");
    drill->DrillAttachBtnClick();
    EXPECT_EQ(Objective(), "Attach Drill Machine with Tractor");
    // Missing guidance affects only what is displayed; attaching itself must still work.
    EXPECT_TRUE(drill->isDrillAttach);
}

TEST_F(ImplementMachineTest, DetachClearsWorkAndTheImplementSettles) {
    auto* drill = Drill(3);
    drill->DrillAttachBtnClick();
    drill->DrillUpDownClick();
    // Detaches directly from the lowered position, without raising first. Flags and connector are
    // checked at once, the attacher only after 0.6 seconds.
    drill->DrillAttachBtnClick();
    EXPECT_FALSE(drill->isDrillAttach);
    EXPECT_FALSE(drill->isDrillDown);
    EXPECT_FALSE(drill->DrillConnector->ActiveSelf());
    RunGameSeconds(0.6);
    EXPECT_TRUE(drill->DrillAttacher->ActiveSelf());
}

TEST_F(ImplementMachineTest, WaterShowerOffCountsNothingAndDetachMovesTheMarker) {
    game::LevelInfo level;
    level.doesWater = true;
    // With a target of 2, the third watered spot completes the level.
    level.MinCropsToWater = 2;
    level.AttachGuidance = {"Spray Water on Your Crops", 16, 14, ""};
    Hub(5, level);
    auto* tank = Make("Tank")->AddComponent<game::WaterMachineController>();
    tank->WaterShower = Make("Shower")->Handle();
    Frames(1);
    tank->WaterAttachBtnClick();
    EXPECT_EQ(Objective(), "Spray Water on Your Crops");
    EXPECT_TRUE(MarkerShown(14));
    // Attached but with the shower off, so this spot is ignored and the loop below starts its
    // count from 0.
    tank->OnTriggerStay(*Spot("WaterCrop"));
    EXPECT_EQ(tank->cropWaterCount, 0);
    tank->WaterShowerClick();
    EXPECT_TRUE(tank->WaterShower->ActiveSelf());
    for (int i = 0; i < 3; ++i) {
        tank->OnTriggerStay(*Spot("WaterCrop"));
    }
    EXPECT_EQ(Objective(), "Congratulations . . . Level Upgraded ");  // target + 1-th
    // A second click detaches, and that must also stop the shower and point the player to marker
    // 12.
    tank->WaterAttachBtnClick();
    EXPECT_FALSE(tank->isWaterShowerOn);
    EXPECT_FALSE(tank->WaterShower->ActiveSelf());
    EXPECT_TRUE(MarkerShown(12));
}

TEST_F(ImplementMachineTest, PloughLowersAfterADelayAndRaisingKeepsPloughing) {
    game::LevelInfo level;
    level.doesHull = true;
    level.MinHullTime = 100;
    level.AttachGuidance = {"Now Plough Your Fields", 16, 5, "Level No 1 Hull Button Clicked"};
    Hub(1, level);
    // The plough and the soil contact share one object; Cultivate starts work only when the plough
    // there is down.
    engine::SceneObject* o = Make("Blade");
    o->SetTag("Cultivator");
    auto* plough = o->AddComponent<game::HullMachineController>();
    auto* field = o->AddComponent<game::Cultivate>();
    Frames(1);
    plough->HullAttachBtnClick();
    EXPECT_EQ(Objective(), "Now Plough Your Fields");
    EXPECT_TRUE(Logged("Level No 1 Hull Button Clicked"));
    engine::Collider* soil = Spot("EmptyField", false);
    // Lowering is not immediate: the flag is still false after the click and true once 0.9 seconds
    // have passed. Raising, further down, clears it at once.
    plough->HullUpDownClick();
    EXPECT_FALSE(plough->isHullDown);
    field->OnTriggerStay(*soil);
    EXPECT_FALSE(field->isCultivating);  // blade not down yet
    RunGameSeconds(0.9);
    EXPECT_TRUE(plough->isHullDown);
    field->OnTriggerStay(*soil);
    EXPECT_TRUE(field->isCultivating);
    EXPECT_TRUE(Logged("Start Cultivating"));
    plough->HullUpDownClick();
    EXPECT_FALSE(plough->isHullDown);
    EXPECT_TRUE(field->isCultivating);  // only leaving the field ends it
    field->OnTriggerExit(*soil);
    EXPECT_FALSE(field->isCultivating);
    EXPECT_TRUE(Logged("End Cultivating"));
    EXPECT_FLOAT_EQ(plough->TimeSpendOnTractorizing, 0.0f);  // no vehicle moves
}

}  // namespace
}  // namespace fieldworktest
