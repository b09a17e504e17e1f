/*
 * Checks how grain pours from a harvester's pipe into a trolley: the start delay, the steady fill,
 * the heap and bar that show the amount, and the guidance given near the end. The fixture wires a
 * pipe to a cutter and a hub, and most tests start the pouring by passing the trolley's collider
 * to the trigger methods. CurrentWheat, running from 0 to 100, is the shared measure against which
 * the bar's width, the heap's height and its fade are read. Pouring needs the cutter's pipe to be
 * swung out before the contact.
 */
#include "game/fieldwork/PipeController.h"

#include "engine/render/MeshRenderer.h"
#include "game/fieldwork/CropCutter.h"
#include "game/fieldwork/FieldworkHelpers.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {
namespace {

using game::fieldwork::IsShown;
using game::fieldwork::WidthScale;

class PipeControllerTest : public FieldworkFixture {
protected:
    // Grain uses level number 1 and otherwise number 4 is used; store switches on both cultivation
    // fields. References are set before the first frame, which runs the start code, and isPipeOut
    // is set after it so that a test begins with pouring allowed.
    void SetUpLevel(bool grain, bool store) {
        game::LevelInfo level;
        level.dropWheatStorageHouse = grain;
        level.cultivateAndStore = store;
        level.doesCultivates = store;
        Hub(grain ? 1 : 4, level);
        hub->WheatStorePlace = Make("WheatStorePlace")->Handle();
        cutter = Make("Attaching")->AddComponent<game::CropCutter>();
        pipe = Make("PipeMouth")->AddComponent<game::PipeController>();
        pipe->cropCutterController = cutter;
        pipe->Particlup = Make("Particlup")->Handle();
        pipe->TralliWheatStatus = Make("Status")->Handle();
        pipe->TralliWheatStatusBg = Make("StatusBg")->Handle();
        engine::SceneObject* heap = Make("TralliWheat");
        heap->AddComponent<engine::MeshRenderer>();
        pipe->TralliWheat = heap->Handle();
        Frames(1);
        cutter->isPipeOut = true;
        trolley = Spot("tralliBody", false);
    }
    // Runs until the amount reaches `amount`; the steps taken.
    int FillTo(float amount) {
        int frames = 0;
        // The frame limit ends the loop when the amount has stopped rising, so a stalled fill
        // shows up as a failed expectation and not as a hang.
        while (pipe->CurrentWheat < amount && frames < 60 * 60) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    float HeapAlpha() const {
        return pipe->TralliWheat->GetComponent<engine::Renderer>()->MaterialInstance()->Alpha();
    }

    game::CropCutter* cutter = nullptr;
    game::PipeController* pipe = nullptr;
    engine::Collider* trolley = nullptr;
};

TEST_F(PipeControllerTest, StartHidesTheStreamBarsAndHeap) {
    SetUpLevel(true, false);
    EXPECT_FALSE(IsShown(pipe->Particlup));
    EXPECT_FALSE(IsShown(pipe->TralliWheatStatus));
    EXPECT_FALSE(IsShown(pipe->TralliWheatStatusBg));
    EXPECT_EQ(WidthScale(pipe->TralliWheatStatus), 0.0f);
    EXPECT_FALSE(IsShown(pipe->TralliWheat));
    // The height alone starts at zero; it then follows the amount, reaching 0.1 at 10 units.
    EXPECT_EQ(pipe->TralliWheat->GetTransform().LocalScale(),
              engine::Vector3(1.0f, 0.0f, 0.7292127f));
}

TEST_F(PipeControllerTest, PipeSwungInLoadsNothing) {
    SetUpLevel(true, false);
    cutter->isPipeOut = false;
    // The contact is the same one that starts pouring in the other tests, so the pipe's position
    // alone must block it here.
    pipe->OnTriggerEnter(*trolley);
    RunGameSeconds(3);
    EXPECT_EQ(pipe->CurrentWheat, 0.0f);
    EXPECT_FALSE(IsShown(pipe->Particlup));
}

TEST_F(PipeControllerTest, FillsAfterHalfASecondOneUnitEveryStep) {
    SetUpLevel(true, false);
    pipe->OnTriggerEnter(*trolley);
    // The first unit lands one 0.15 s step after the half-second delay, at 0.65 s. The checks at
    // 0.6 s and 0.7 s sit on either side of it.
    RunGameSeconds(0.6);
    EXPECT_EQ(pipe->CurrentWheat, 0.0f);
    EXPECT_TRUE(IsShown(pipe->Particlup));
    EXPECT_TRUE(IsShown(pipe->TralliWheatStatus));
    EXPECT_TRUE(IsShown(pipe->TralliWheatStatusBg));
    RunGameSeconds(0.1);
    EXPECT_EQ(pipe->CurrentWheat, 1.0f);
    // The heap fades in over the first fifth.
    EXPECT_FLOAT_EQ(HeapAlpha(), 0.05f);
    // Opacity is the amount divided by 20, so 10 units give 0.5 and 20 give 1, whereas bar width
    // and heap height use the amount divided by 100 and read 0.1 here.
    FillTo(10);
    EXPECT_FLOAT_EQ(HeapAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(WidthScale(pipe->TralliWheatStatus), 0.1f);
    EXPECT_TRUE(IsShown(pipe->TralliWheat));
    EXPECT_FLOAT_EQ(pipe->TralliWheat->GetTransform().LocalScale().y, 0.1f);
    FillTo(20);
    EXPECT_FLOAT_EQ(HeapAlpha(), 1.0f);
}

TEST_F(PipeControllerTest, LeavingAtSixtyAndReturningResumesAtSixtyOne) {
    SetUpLevel(true, false);
    pipe->OnTriggerEnter(*trolley);
    FillTo(60);
    pipe->OnTriggerExit(*trolley);
    EXPECT_FALSE(IsShown(pipe->Particlup));
    EXPECT_FALSE(IsShown(pipe->TralliWheatStatusBg));
    EXPECT_TRUE(IsShown(pipe->TralliWheatStatus));  // the bar stays
    // The repeating step must be cancelled on exit: at 0.15 s a unit, two seconds would otherwise
    // add about 13.
    RunGameSeconds(2);
    EXPECT_EQ(pipe->CurrentWheat, 60.0f);
    EXPECT_FLOAT_EQ(WidthScale(pipe->TralliWheatStatus), 0.6f);

    // Re-entry goes through the start delay again and then continues from the stored 60, so the
    // first new unit comes between 0.6 s and 0.7 s, as on an empty trolley.
    pipe->OnTriggerEnter(*trolley);
    RunGameSeconds(0.6);
    EXPECT_EQ(pipe->CurrentWheat, 60.0f);
    RunGameSeconds(0.1);
    EXPECT_EQ(pipe->CurrentWheat, 61.0f);
}

TEST_F(PipeControllerTest, LeavingWithinTheStartDelayPoursNothing) {
    SetUpLevel(true, false);
    pipe->OnTriggerEnter(*trolley);
    // 0.3 s is inside the half-second delay, so the pending start itself has to be cancelled;
    // otherwise the stream would begin with the trolley gone.
    RunGameSeconds(0.3);
    pipe->OnTriggerExit(*trolley);
    RunGameSeconds(2);
    EXPECT_EQ(pipe->CurrentWheat, 0.0f);
    EXPECT_FALSE(IsShown(pipe->Particlup));
}

TEST_F(PipeControllerTest, StorageHouseAppearsAtNinetySixAndTheTrolleyFillsInFifteenSeconds) {
    SetUpLevel(true, false);
    hub->WheatStorePlace->SetActive(false);
    // Arrow 3 and markers 7 and 17 stand for earlier guidance, switched on so that their removal
    // can be seen.
    hub->EnableArrowWithIndex(3);
    hub->EnableMapPointWithIndex(7);
    hub->EnableMapPointWithIndex(17);
    pipe->OnTriggerEnter(*trolley);
    // Uses up the start delay so that the counted frames cover just the pouring: 100 units x 0.15
    // s = 15 s.
    RunGameSeconds(0.5);
    const int frames = FillTo(95);
    EXPECT_FALSE(hub->WheatStorePlace->ActiveSelf());
    EXPECT_TRUE(ArrowShown(3));
    // 96 is the threshold: the house and the new directions appear before the trolley is full,
    // while pouring goes on to 100.
    FillTo(96);
    EXPECT_TRUE(hub->WheatStorePlace->ActiveSelf());
    EXPECT_EQ(Objective(), "Store Your Wheat Trolly in Wheat Store House ");
    EXPECT_FALSE(MarkerShown(7));
    EXPECT_FALSE(MarkerShown(17));
    EXPECT_TRUE(MarkerShown(8));
    EXPECT_FALSE(ArrowShown(3));
    EXPECT_TRUE(ArrowShown(9));

    const int more = FillTo(100);
    EXPECT_NEAR(static_cast<float>(frames + more) * gameplaytest::kFrame, 15.0f, 0.2f);
    EXPECT_FALSE(IsShown(pipe->Particlup));
    EXPECT_EQ(WidthScale(pipe->TralliWheatStatus), 1.0f);
    RunGameSeconds(2);
    EXPECT_EQ(pipe->CurrentWheat, 100.0f);
    // At 100 the repeating call itself must be gone, not merely without effect.
    EXPECT_FALSE(pipe->IsInvoking("FillStep"));

    // Full: coming back pours nothing.
    pipe->OnTriggerExit(*trolley);
    pipe->OnTriggerEnter(*trolley);
    RunGameSeconds(1);
    EXPECT_FALSE(IsShown(pipe->Particlup));
}

TEST_F(PipeControllerTest, HarvestAndStoreLevelSendsToTheStoreWithoutNewGuidance) {
    SetUpLevel(false, true);
    hub->WheatStorePlace->SetActive(false);
    hub->EnableMapPointWithIndex(6);
    hub->EnableMapPointWithIndex(17);
    hub->EnableArrowWithIndex(2);
    // Starting at 95 and calling one step by hand reaches the threshold of 96 without any waiting.
    pipe->CurrentWheat = 95;
    pipe->FillStep();
    EXPECT_TRUE(hub->WheatStorePlace->ActiveSelf());
    EXPECT_EQ(Objective(), "Store Your Wheat Trolly in Wheat Store House ");
    EXPECT_FALSE(MarkerShown(6));
    EXPECT_FALSE(MarkerShown(17));
    // Marker 8 and arrow 9 are what the grain level shows at this point. Here the old markers go,
    // no new one is set, and arrow 2 stays.
    EXPECT_FALSE(MarkerShown(8));
    EXPECT_TRUE(ArrowShown(2));
    EXPECT_FALSE(ArrowShown(9));
}

}  // namespace
}  // namespace fieldworktest
