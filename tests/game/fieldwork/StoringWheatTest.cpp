/*
 * Checks the storage house, where a parked trolley is locked, tipped after a button press and
 * emptied step by step until the level completes. The amount passes between two components that
 * share one status bar: the store takes it over from the pipe controller on arrival and sets the
 * pipe's back to zero when the last unit is gone. Most tests call the trigger methods directly,
 * while a derived fixture lets the physics world report the contacts. Parking must come before
 * unloading; the tip, the pouring, the return clip and the payment then follow on timers.
 */
#include "game/fieldwork/StoringWheat.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/fieldwork/CropCutter.h"
#include "game/fieldwork/FieldworkHelpers.h"
#include "game/fieldwork/PipeController.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {
namespace {

using game::fieldwork::IsShown;
using game::fieldwork::WidthScale;

// Makes a clip that tilts from 0 to 30 degrees about x, with its last key at the given time. The
// time matters more than the motion: pouring starts when the tip ends, and the final wait is
// derived from a clip's length.
engine::AnimationClip TipClip(const char* name, float seconds) {
    engine::AnimationClip clip;
    clip.name = name;
    engine::AnimationCurve curve;
    curve.property = engine::AnimatedProperty::Rotation;
    curve.keys = {{0.0f, {0, 0, 0}}, {seconds, {30, 0, 0}}};
    clip.curves.push_back(curve);
    return clip;
}

// A grain level with the harvester's pipe holding a full trolley and the storage house's
// parking place with everything it switches.
class StoringWheatTest : public FieldworkFixture {
protected:
    void SetUp() override {
        FieldworkFixture::SetUp();
        game::LevelInfo level;
        level.dropWheatStorageHouse = true;
        Hub(1, level);
        pipe = Make("PipeMouth")->AddComponent<game::PipeController>();
        // The same object becomes the store's status bar further down, so filling and emptying
        // change one bar.
        pipe->TralliWheatStatus = Make("Status")->Handle();

        engine::SceneObject* o = Make("WheatStorePlace");
        store = o->AddComponent<game::StoringWheat>();
        store->parking = Make("Parking", o)->Handle();
        store->stopImageObj = Make("Bar", store->parking.Get())->Handle();
        store->TTralliPos = Make("TractorPos")->Handle();
        store->TTralliPos->GetTransform().SetPosition({5, 0, 3});
        store->TralliPos = Make("TrolleyPos")->Handle();
        store->TralliPos->GetTransform().SetPosition({5, 0, -3});
        for (auto member :
             {&game::StoringWheat::Shade, &game::StoringWheat::storeCamera,
              &game::StoringWheat::MainCamera, &game::StoringWheat::UnloadButton,
              &game::StoringWheat::TralliWheatStatusBg, &game::StoringWheat::DriveControlls}) {
            store->*member = Make("Shown")->Handle();
        }
        store->TralliWheatStatus = pipe->TralliWheatStatus;
        engine::SceneObject* heap = Make("TralliWheat");
        heap->AddComponent<engine::MeshRenderer>();
        store->TralliWheat = heap->Handle();
        engine::SceneObject* stream = Make("WParticl");
        // The store tints the first two children; the third is there to show that it is left
        // alone.
        for (const char* name : {"Stream", "Dust", "Third"}) {
            Make(name, stream)->AddComponent<engine::MeshRenderer>();
        }
        store->WParticl = stream->Handle();
        engine::SceneObject* back = Make("TralliBackSide");
        animation = back->AddComponent<engine::Animation>();
        // Keeps the default clip from playing when the object starts, so a tip seen later comes
        // from the unloading.
        animation->playAutomatically = false;
        // Different lengths, 2 s up and 1 s down, let a test tell which clip a wait was taken
        // from.
        animation->clips = {TipClip("TralliAnimUp", 2.0f), TipClip("TralliAnimDown", 1.0f)};
        animation->clip = "TralliAnimUp";
        store->TralliBackSide = back->Handle();
        store->pController = pipe;
        tractorBody = hub->TractorTralli->AddComponent<engine::Rigidbody>();
        trolleyBody = hub->Tralli->AddComponent<engine::Rigidbody>();
        Frames(1);
        hub->EnableArrowWithIndex(9);
        // Amount and bar are set after the first frame because the pipe's start code sets the
        // bar's width to zero. 100 units match a width of 1.
        pipe->CurrentWheat = 100;
        game::fieldwork::SetWidthScale(pipe->TralliWheatStatus, 1.0f);
        trolley = Spot("TractorTralli", false);
    }
    // Runs about 0.15 s past the 5.05 s that the parking bar needs, so the arrival has been
    // handled when this returns.
    void Park() {
        store->OnTriggerEnter(*trolley);
        RunGameSeconds(5.2);
    }
    // Reads the colour back from the child's own material instance. The index follows the order of
    // creation, so 0 is Stream and 2 is Third.
    engine::Color Tint(std::size_t child) const {
        return store->WParticl->Child(child)
            ->GetComponent<engine::Renderer>()
            ->MaterialInstance()
            ->GetColor("_TintColor");
    }
    int Coins() const { return game::StoredKeys::Get(game::StoredKeys::TotalCoins); }

    game::PipeController* pipe = nullptr;
    game::StoringWheat* store = nullptr;
    engine::Animation* animation = nullptr;
    engine::Rigidbody* tractorBody = nullptr;
    engine::Rigidbody* trolleyBody = nullptr;
    engine::Collider* trolley = nullptr;
};

TEST_F(StoringWheatTest, StartShowsOnlyTheShade) {
    EXPECT_TRUE(IsShown(store->Shade));
    for (const auto* hidden :
         {&store->parking, &store->storeCamera, &store->UnloadButton, &store->WParticl,
          &store->TralliWheatStatusBg, &store->TralliWheatStatus}) {
        EXPECT_FALSE(IsShown(*hidden)) << (*hidden)->Name();
    }
}

TEST_F(StoringWheatTest, ArrivalLocksTheVehiclesAndOffersUnloading) {
    // An amount of 97 shows that the store takes over the real figure and leaves the bar at 0.97
    // instead of assuming a full trolley.
    game::fieldwork::SetWidthScale(pipe->TralliWheatStatus, 0.97f);
    pipe->CurrentWheat = 97;
    store->OnTriggerEnter(*trolley);
    // 4.9 s is just short of the 5.05 s fill, so the parking bar is still up and unloading is not
    // offered yet.
    RunGameSeconds(4.9);
    EXPECT_FALSE(IsShown(store->UnloadButton));
    EXPECT_TRUE(IsShown(store->parking));
    RunGameSeconds(0.3);

    EXPECT_FALSE(IsShown(store->parking));
    EXPECT_FALSE(ArrowShown(9));
    for (auto* body : {tractorBody, trolleyBody}) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UseGravity());
    }
    EXPECT_EQ(hub->TractorTralli->GetTransform().Position(), engine::Vector3(5, 0, 3));
    EXPECT_EQ(hub->Tralli->GetTransform().Position(), engine::Vector3(5, 0, -3));
    EXPECT_TRUE(IsShown(store->storeCamera));
    EXPECT_FALSE(IsShown(store->MainCamera));
    EXPECT_TRUE(IsShown(store->UnloadButton));
    EXPECT_FALSE(IsShown(store->Shade));
    EXPECT_TRUE(IsShown(store->TralliWheatStatusBg));
    EXPECT_TRUE(IsShown(store->TralliWheatStatus));
    EXPECT_FALSE(IsShown(store->DriveControlls));
    EXPECT_EQ(store->CurrentWheat, 97.0f);
    EXPECT_FLOAT_EQ(WidthScale(store->TralliWheatStatus), 0.97f);
}

TEST_F(StoringWheatTest, LeavingAfterFourSecondsResetsTheBarAndReenteringStartsFromZero) {
    store->OnTriggerEnter(*trolley);
    // After 4 s the bar has made 80 steps of 0.01. Left running it would finish in about one more
    // second, so the two-second wait after the exit would reveal it.
    RunGameSeconds(4);
    EXPECT_NEAR(WidthScale(store->stopImageObj), 0.8f, 0.02f);
    store->OnTriggerExit(*trolley);
    EXPECT_FALSE(IsShown(store->parking));
    RunGameSeconds(2);
    EXPECT_FALSE(IsShown(store->UnloadButton));
    store->OnTriggerEnter(*trolley);
    // One step falls at 0.05 s, so a width of 0.01 means that the count began again; a kept bar
    // would read about 0.81.
    RunGameSeconds(0.06);
    EXPECT_FLOAT_EQ(WidthScale(store->stopImageObj), 0.01f);
    // 0.06 + 4.85 = 4.91 s is still too short; another 0.2 s makes 5.11 s and passes the 101st
    // step.
    RunGameSeconds(4.85);
    EXPECT_FALSE(IsShown(store->UnloadButton));
    RunGameSeconds(0.2);
    EXPECT_TRUE(IsShown(store->UnloadButton));
}

// The same place with contacts coming from the physics world's triggers.
class StoringWheatPhysicsTest : public StoringWheatTest {
protected:
    void SetUp() override {
        UsePhysics();  // bodies and colliders join it as they are enabled
        StoringWheatTest::SetUp();
    }
};

TEST_F(StoringWheatPhysicsTest, TractorDrivenIntoTheTriggerParksAndDrivingOutResets) {
    auto* trigger = store->Owner().AddComponent<engine::BoxCollider>();
    // The box reaches 3 units to either side of its centre, so the tractor is well clear of it at
    // x = 30 and overlaps it at x = 0 and x = 1.
    trigger->SetSize({6, 2, 6});
    trigger->SetTrigger(true);
    engine::SceneObject& tractor = *hub->TractorTralli;
    tractor.SetTag("TractorTralli");
    tractor.AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    // A kinematic body stays where the test puts it, so neither gravity nor a collision response
    // changes the contacts.
    tractorBody->SetKinematic(true);
    const engine::Vector3 away{30, 0, 0};
    tractor.GetTransform().SetPosition(away);
    // Lets the world see the tractor outside first, so the next move counts as an entry.
    Frames(2);

    tractor.GetTransform().SetPosition({0, 0, 0});
    RunGameSeconds(4);
    EXPECT_TRUE(store->isVehicleStop);
    EXPECT_TRUE(IsShown(store->parking));
    tractor.GetTransform().SetPosition(away);
    // The exit is reported by a physics step, so a few frames must pass before its effects can be
    // checked.
    Frames(3);
    EXPECT_FALSE(store->isVehicleStop);
    EXPECT_FALSE(IsShown(store->parking));
    EXPECT_EQ(store->parkingScale, 0.0f);

    tractor.GetTransform().SetPosition({1, 0, 0});
    // A bar kept at 0.8 would be full about a second after the return; one started from zero is
    // still short at 4.8 s and done by 5.2 s.
    RunGameSeconds(4.8);
    EXPECT_FALSE(IsShown(store->UnloadButton));
    RunGameSeconds(0.4);
    EXPECT_TRUE(IsShown(store->UnloadButton));
    EXPECT_EQ(tractor.GetTransform().Position(), engine::Vector3(5, 0, 3));
}

TEST_F(StoringWheatTest, EmptyingTakesAHundredSteps) {
    Park();
    store->CurrentWheat = 100;
    // Steps are called by hand, so no time passes and the count does not depend on the timer.
    for (int i = 0; i < 99; ++i) {
        store->EmptyStep();
    }
    EXPECT_EQ(store->CurrentWheat, 1.0f);
    EXPECT_FLOAT_EQ(WidthScale(store->TralliWheatStatus), 0.01f);
    EXPECT_FLOAT_EQ(store->TralliWheat->GetTransform().LocalScale().y, 0.01f);
    // The pipe keeps its 100 while grain remains in the trolley and is cleared together with the
    // last unit below.
    EXPECT_EQ(pipe->CurrentWheat, 100.0f);
    EXPECT_FALSE(store->IsInvoking("EndUnloading"));
    // The stream fades with the heap: its first two particle materials only.
    const engine::Color tint = Tint(0);
    EXPECT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 0.4392157f);
    EXPECT_EQ(tint.b, 0.0f);
    // Opacity is the remaining amount divided by 20, the same rule as for the heap while filling:
    // 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(tint.a, 0.05f);
    EXPECT_EQ(Tint(1), tint);
    // Testing for the property and not for a value shows that nothing was written to the third
    // material.
    EXPECT_FALSE(
        store->WParticl->Child(2)->GetComponent<engine::Renderer>()->MaterialInstance()->HasColor(
            "_TintColor"));

    // The hundredth step reaches zero; it also hides the stream and schedules the end of the
    // unloading, which was not pending one step earlier.
    store->EmptyStep();
    EXPECT_EQ(store->CurrentWheat, 0.0f);
    EXPECT_EQ(pipe->CurrentWheat, 0.0f);
    EXPECT_EQ(WidthScale(store->TralliWheatStatus), 0.0f);
    EXPECT_FALSE(IsShown(store->WParticl));
    EXPECT_TRUE(store->IsInvoking("EndUnloading"));
}

TEST_F(StoringWheatTest, UnloadingTipsPoursAndCompletesAfterTheClipAndASecondAndAHalf) {
    Park();
    const int coins = Coins();
    store->UnloadWheat();
    EXPECT_FALSE(IsShown(store->UnloadButton));
    EXPECT_TRUE(animation->IsPlaying("TralliAnimUp"));
    // The 2 s tip must finish before grain flows: there is no stream at 1.9 s and there is one at
    // 2.1 s.
    RunGameSeconds(1.9);
    EXPECT_FALSE(IsShown(store->WParticl));
    RunGameSeconds(0.2);
    EXPECT_TRUE(IsShown(store->WParticl));
    RunGameSeconds(9.8);  // 2 s + 100 steps of 0.1 s = 12 s
    EXPECT_GT(store->CurrentWheat, 0.0f);
    RunGameSeconds(0.2);
    EXPECT_EQ(store->CurrentWheat, 0.0f);
    EXPECT_FALSE(IsShown(store->WParticl));

    // Emptying ends near 12 s and the trolley starts down about 2 s later: not yet at 13.7 s,
    // moving at 14.2 s.
    RunGameSeconds(1.6);
    EXPECT_FALSE(animation->IsPlaying("TralliAnimDown"));
    RunGameSeconds(0.5);
    EXPECT_TRUE(animation->IsPlaying("TralliAnimDown"));
    EXPECT_FALSE(IsShown(store->TralliWheatStatusBg));
    EXPECT_EQ(Objective(), "Congratulations . . . Level Upgraded ");
    // The length of the trolley's default clip (the 2 s tip) decides the wait.
    EXPECT_TRUE(Logged("anim length 2.5"));
    // Counted from about 14 s, the wait is the tip's 2 s plus 1.5 s, so payment falls near 17.5 s.
    // This check is at 17.2 s and the next at 17.8 s. Had the 1 s down clip been used, the coins
    // would already have come at about 16.5 s.
    RunGameSeconds(3.0);
    EXPECT_EQ(Coins(), coins);
    RunGameSeconds(0.6);
    EXPECT_EQ(Coins(), coins + game::GamePlayController::CoinsPerLevel);

    // Pressing again or parking again completes nothing more (time runs on behind the
    // end panel here).
    RunGameSeconds(1.1);
    engine::Time::SetTimeScale(1.0f);
    store->UnloadWheat();
    store->OnTriggerExit(*trolley);
    Park();
    EXPECT_FALSE(IsShown(store->UnloadButton));
    // Longer than the whole cycle of about 17.5 s, so a second unloading would have paid out by
    // the end.
    RunGameSeconds(20);
    EXPECT_EQ(Coins(), coins + game::GamePlayController::CoinsPerLevel);
}

}  // namespace
}  // namespace fieldworktest
