/*
 * Tests the timed parking shared by places that extend ParkingPlace. A collider tagged
 * TractorTralli starts a repeating step that adds 0.01 to parkingScale, which the bar shows as its
 * width; passing 1 hides the panel, resets the state and then calls OnParked. Leaving early resets
 * everything without an arrival. The steps come 0.05 s of game time apart, so a full stop takes
 * 101 steps, about 5.05 s, and the waits in these tests are chosen around that figure.
 */
#include "game/fieldwork/ParkingPlace.h"

#include "engine/physics/Rigidbody.h"
#include "game/fieldwork/FieldworkHelpers.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {

// A place that only counts its arrivals and the trolleys entering.
class CountingPlace : public game::ParkingPlace {
    CROPLINE_COMPONENT(CountingPlace, game::ParkingPlace)
public:
    int arrivals = 0;
    int entries = 0;
    // Starts as true so that a false value proves OnParked ran and found the panel already hidden.
    bool panelShownOnArrival = true;
    using ParkingPlace::PlaceVehicles;

protected:
    void OnParked() override {
        ++arrivals;
        panelShownOnArrival = parking->ActiveSelf();
    }
    void OnVehicleEnter(engine::Collider&) override { ++entries; }
};
CROPLINE_REGISTER_COMPONENT(CountingPlace)

namespace {

class ParkingPlaceTest : public FieldworkFixture {
protected:
    void SetUp() override {
        FieldworkFixture::SetUp();
        Hub(20, {});
        engine::SceneObject* o = Make("SellPoint");
        place = o->AddComponent<CountingPlace>();
        place->parking = Make("Parking", o)->Handle();
        place->stopImageObj = Make("Bar", place->parking.Get())->Handle();
        Frames(1);
        // This is only a tagged collider to enter and leave with; the vehicles that PlaceVehicles
        // moves are the hub's own objects.
        trolley = Spot("TractorTralli", false);
    }
    float Bar() const { return game::fieldwork::WidthScale(place->stopImageObj); }
    bool Panel() const { return place->parking->ActiveSelf(); }

    CountingPlace* place = nullptr;
    engine::Collider* trolley = nullptr;
};

TEST_F(ParkingPlaceTest, StartHidesThePanelAndSetsTheBar) {
    EXPECT_FALSE(Panel());
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_FALSE(place->isVehicleStop);
}

TEST_F(ParkingPlaceTest, ParkingCompletesOnTheHundredAndFirstStep) {
    place->OnTriggerEnter(*trolley);
    EXPECT_TRUE(place->isVehicleStop);
    EXPECT_EQ(place->entries, 1);
    // Otherwise the timer could add steps of its own if game time ran, and the count of 100 would
    // no longer be exact.
    place->CancelInvoke();  // the steps are driven by hand here
    for (int i = 0; i < 100; ++i) {
        place->ParkingStep();
    }
    // 100 single-precision additions of 0.01 stay just below 1.
    EXPECT_EQ(place->arrivals, 0);
    EXPECT_LT(place->parkingScale, 1.0f);
    EXPECT_GT(place->parkingScale, 0.99f);
    EXPECT_TRUE(Panel());
    EXPECT_EQ(Bar(), place->parkingScale);

    // The sum passes 1 only now, and the same step hides the panel, reports the arrival and
    // returns the scale to 0.
    place->ParkingStep();
    EXPECT_EQ(place->arrivals, 1);
    EXPECT_FALSE(place->panelShownOnArrival);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(place->isVehicleStop);
    EXPECT_EQ(place->parkingScale, 0.0f);
}

TEST_F(ParkingPlaceTest, StepsRunEveryFiftiethOfASecondAndStopAfterArrival) {
    place->OnTriggerEnter(*trolley);
    // The first step is due at 0.05 s, so none has run at 0.03 s and exactly one at 0.06 s. The
    // panel appears with that step, not on entry.
    RunGameSeconds(0.03);
    EXPECT_EQ(place->parkingScale, 0.0f);
    EXPECT_FALSE(Panel());
    RunGameSeconds(0.03);
    EXPECT_FLOAT_EQ(place->parkingScale, 0.01f);
    EXPECT_TRUE(Panel());
    // This brings the time to 4.96 s, just short of the 101st step at 5.05 s; the next wait goes
    // past it.
    RunGameSeconds(4.9);
    EXPECT_EQ(place->arrivals, 0);
    RunGameSeconds(0.2);
    EXPECT_EQ(place->arrivals, 1);
    EXPECT_FALSE(place->IsInvoking("ParkingStep"));
    // Longer than a whole stop, so a timer left running would produce a second arrival.
    RunGameSeconds(6);
    EXPECT_EQ(place->arrivals, 1);
    EXPECT_FALSE(Panel());
}

TEST_F(ParkingPlaceTest, LeavingAfterFourSecondsResetsTheBarAndReenteringStartsFromZero) {
    place->OnTriggerEnter(*trolley);
    RunGameSeconds(4);
    // 4 s hold 80 steps of 0.01; the tolerance allows two steps either way.
    EXPECT_NEAR(place->parkingScale, 0.8f, 0.02f);
    place->OnTriggerExit(*trolley);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(place->isVehicleStop);
    EXPECT_EQ(place->parkingScale, 0.0f);
    // 7 s after entry an uninterrupted stop would long have finished, so no arrival means the
    // steps really ended.
    RunGameSeconds(3);
    EXPECT_EQ(place->arrivals, 0);
    EXPECT_EQ(place->parkingScale, 0.0f);

    place->OnTriggerEnter(*trolley);
    RunGameSeconds(0.06);
    EXPECT_FLOAT_EQ(place->parkingScale, 0.01f);
    EXPECT_FLOAT_EQ(Bar(), 0.01f);
    // Time counts from the second entry: 4.91 s is still too early and 5.11 s is enough, so
    // nothing carries over from the first stay.
    RunGameSeconds(4.85);
    EXPECT_EQ(place->arrivals, 0);
    RunGameSeconds(0.2);
    EXPECT_EQ(place->arrivals, 1);
}

TEST_F(ParkingPlaceTest, OnlyTheTractorWithTrolleyParks) {
    for (const char* tag : {"tralliBody", "Player", "TAttacher"}) {
        engine::Collider* other = Spot(tag, false);
        place->OnTriggerEnter(*other);
        RunGameSeconds(0.2);
        EXPECT_FALSE(place->isVehicleStop) << tag;
        EXPECT_EQ(place->entries, 0) << tag;
    }
    // Another collider leaving does not interrupt parking.
    place->OnTriggerEnter(*trolley);
    RunGameSeconds(1);
    place->OnTriggerExit(*Spot("Player", false));
    EXPECT_TRUE(place->isVehicleStop);
    EXPECT_GT(place->parkingScale, 0.15f);
}

TEST_F(ParkingPlaceTest, EnteringTwiceRunsOneStep) {
    place->OnTriggerEnter(*trolley);
    place->OnTriggerEnter(*trolley);
    RunGameSeconds(1.01);
    // 20 steps give 0.2, with room for one more or less. Two timers running together would give
    // about 0.4.
    EXPECT_NEAR(place->parkingScale, 0.2f, 0.011f);
}

TEST_F(ParkingPlaceTest, PlacesTractorAndTrolleyAtTheirPositions) {
    place->TTralliPos = Make("TractorPos")->Handle();
    place->TTralliPos->GetTransform().SetPosition({10, 0, 4});
    place->TralliPos = Make("TrolleyPos")->Handle();
    place->TralliPos->GetTransform().SetPosition({10, 0, -2});
    const engine::Quaternion turned = engine::Quaternion::Euler({0, 90, 0});
    place->TralliPos->GetTransform().SetRotation(turned);
    auto* tractorBody = hub->TractorTralli->AddComponent<engine::Rigidbody>();
    auto* trolleyBody = hub->Tralli->AddComponent<engine::Rigidbody>();

    // With false the vehicles are only moved and the tractor's body stays dynamic; with true,
    // below, both bodies are also made kinematic and lose gravity, which holds them in place.
    place->PlaceVehicles(false);
    EXPECT_FALSE(tractorBody->IsKinematic());
    EXPECT_EQ(hub->TractorTralli->GetTransform().Position(), engine::Vector3(10, 0, 4));
    EXPECT_EQ(hub->Tralli->GetTransform().Position(), engine::Vector3(10, 0, -2));
    // Rotations are compared by the angle between them, which tolerates rounding in the
    // quaternion's components.
    EXPECT_LT(engine::Quaternion::Angle(hub->Tralli->GetTransform().Rotation(), turned), 0.01f);

    place->PlaceVehicles(true);
    for (auto* body : {tractorBody, trolleyBody}) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UseGravity());
    }
}

}  // namespace
}  // namespace fieldworktest
