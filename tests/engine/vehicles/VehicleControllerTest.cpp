#include "engine/vehicles/VehicleController.h"

#include <cmath>
#include <vector>

#include "VehicleRig.h"
#include "engine/physics/PhysicsFixture.h"

using engine::SceneObject;
using engine::Vector3;
using engine::VehicleController;
using vehiclerig::Rig;

namespace {

class VehicleControllerTest : public physicstest::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        vehiclerig::MakeGround(world.ActiveScene());
    }
    Rig Tractor(Vector3 at = {0, 1.1f, 0}, float yaw = 0) {
        return vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", at, yaw);
    }
    // Heading in degrees from the forward vector: 0 along +Z, 90 along +X. It jumps from 180 to
    // -180, so differences between two headings have to be wrapped before use.
    static float Yaw(const SceneObject* o) {
        Vector3 f = o->GetTransform().Forward();
        return std::atan2(f.x, f.z) * 57.2957795f;
    }
};

TEST_F(VehicleControllerTest, SettlesOnItsSuspensionWithEveryWheelOnTheGround) {
    Rig t = Tractor();
    Step(100);
    EXPECT_EQ(t.vehicle->WheelsOnGround(), 4);
    EXPECT_NEAR(t.object->GetTransform().Position().y, 1.04f, 0.03f);
    EXPECT_LT(t.vehicle->CurrentSpeed(), 0.05f);
    EXPECT_NEAR(t.object->GetTransform().Up().y, 1.0f, 1e-3f);
}

// Full throttle on flat ground from rest: the same speeds step for step on every run, and
// the limit is reached and held.
TEST_F(VehicleControllerTest, ReachesAKnownSpeedOnFlatGroundAfterNSteps) {
    Rig t = Tractor();
    Step(50);
    std::vector<float> speeds;
    t.vehicle->SetInput(0, 1, 0, 0);
    for (int i = 0; i < 500; ++i) {
        Step();
        speeds.push_back(t.vehicle->ForwardSpeed());
    }
    // Index 49 is the fiftieth step, 50 × 0.02 s.
    EXPECT_GT(speeds[49], 10.0f);  // after 1 s: a tractor's pull
    EXPECT_LT(speeds[49], 25.0f);
    EXPECT_NEAR(speeds.back(), 29.0f, 1.0f);  // eased towards the 30 km/h limit
    EXPECT_NEAR(t.object->GetTransform().Position().x, 0.0f, 0.05f);  // straight ahead
    EXPECT_GT(t.object->GetTransform().Position().z, 30.0f);
}

// Builds its own time, physics and world for each run instead of using the fixture, so that
// nothing carries over from the first run to the second. The drive goes straight and then steers,
// to bring sideways tyre forces into the comparison.
TEST(VehicleDeterminism, TwoRunsOfTheSameDriveMatchBitForBit) {
    auto run = [] {
        engine::Time::Reset();
        engine::PhysicsWorld physics;
        engine::World world;
        world.AddSystem(physics);
        vehiclerig::MakeGround(world.ActiveScene());
        Rig t = vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", {0, 1.1f, 0});
        std::vector<float> trace;
        for (int i = 0; i < 400; ++i) {
            t.vehicle->SetInput(i > 200 ? 0.6f : 0.0f, 1, 0, 0);
            world.Frame(0.02f);
            Vector3 p = t.object->GetTransform().Position();
            trace.insert(trace.end(), {p.x, p.y, p.z, t.vehicle->ForwardSpeed()});
        }
        // The physics is detached while both objects are still alive; `world` is destroyed before
        // `physics`, being declared later.
        world.RemoveSystem(physics);
        return trace;
    };
    std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact equality is meant here, not a tolerance. Each step adds four values, so dividing
        // the index by four gives the step where the runs part.
        ASSERT_EQ(a[i], b[i]) << "value " << i;
    }
}

TEST_F(VehicleControllerTest, FullLockDrivesACircleOfTheWheelbasesRadius) {
    Rig t = Tractor();
    t.vehicle->maxSpeed = 8.0f;
    Step(50);
    t.vehicle->SetInput(1, 1, 0, 0);  // steer right at 30°
    Step(150);                        // up to speed
    std::vector<Vector3> lap;
    float turned = 0, last = Yaw(t.object);
    // The step limit ends the loop if the vehicle stops turning; the check after it then reports
    // the lap as unfinished.
    while (turned < 360.0f && lap.size() < 3000) {
        Step();
        float y = Yaw(t.object);
        // Wraps the change into -180 to 180. Going from 179 to -179 gives -358 + 540 = 182, less
        // 180 is 2. Adding 540 rather than 180 keeps the dividend positive, since fmod takes its
        // sign.
        float d = std::fmod(y - last + 540.0f, 360.0f) - 180.0f;
        ASSERT_GT(d, 0.0f);  // always turning right (clockwise seen from above)
        turned += d;
        last = y;
        lap.push_back(t.object->GetTransform().Position());
    }
    ASSERT_GE(turned, 360.0f);
    Vector3 centre;
    for (const Vector3& p : lap) {
        centre += p;
    }
    // The mean of the positions is the centre only because the speed is steady and the lap is
    // whole, which spaces the points evenly round the circle.
    centre = centre / static_cast<float>(lap.size());
    float mean = 0, spread = 0;
    for (const Vector3& p : lap) {
        mean += Vector3::Distance({p.x, 0, p.z}, {centre.x, 0, centre.z});
    }
    mean /= static_cast<float>(lap.size());
    for (const Vector3& p : lap) {
        // The largest distance of any point from the mean radius, with height left out.
        spread = std::max(
            spread, std::fabs(Vector3::Distance({p.x, 0, p.z}, {centre.x, 0, centre.z}) - mean));
    }
    // Bicycle model: the rear axle runs on 2.8 / tan 30° = 4.85 m; the origin, 1.4 m ahead
    // of it, on about 5.05 m. Tyres slip a little outwards.
    EXPECT_GT(mean, 4.6f);
    EXPECT_LT(mean, 6.0f);
    EXPECT_LT(spread, 0.3f);  // a circle, not a spiral
    // After a full turn it is back where it began, give or take about one step of travel.
    EXPECT_LT(Vector3::Distance(lap.front(), lap.back()), 0.6f);
    EXPECT_NEAR(t.object->GetTransform().Up().y, 1.0f, 0.02f);
}

TEST_F(VehicleControllerTest, BrakingBringsItToRestAndItStaysThere) {
    Rig t = Tractor();
    Step(50);
    t.vehicle->SetInput(0, 1, 0, 0);
    Step(400);
    ASSERT_GT(t.vehicle->ForwardSpeed(), 25.0f);
    t.vehicle->SetInput(0, 0, 1, 0);
    int steps = 0;
    // The limit keeps a vehicle that never slows from hanging the test.
    while (t.vehicle->ForwardSpeed() > 0.5f && steps < 500) {
        Step();
        ++steps;
    }
    // 10 kN on 2 t: about 5 m/s², so 8 m/s takes under two seconds.
    EXPECT_LT(steps, 110);
    t.vehicle->SetInput(0, 0, 0, 0);  // released: rolling resistance holds it
    Step(10);
    Vector3 stopped = t.object->GetTransform().Position();
    Step(100);
    EXPECT_LT(Vector3::Distance(stopped, t.object->GetTransform().Position()), 0.03f);
    EXPECT_LT(t.vehicle->CurrentSpeed(), 0.1f);
}

TEST_F(VehicleControllerTest, BrakeAtAStandstillReversesAndThrottleBrakesTheReverse) {
    Rig t = Tractor();
    Step(50);
    // The brake stays held all the way through: from rest it acts as a reverse throttle.
    t.vehicle->SetInput(0, 0, 1, 0);
    Step(200);
    EXPECT_LT(t.vehicle->ForwardSpeed(), -11.0f);
    EXPECT_GT(t.vehicle->ForwardSpeed(), -12.5f);  // the reverse limit
    t.vehicle->SetInput(0, 1, 0, 0);
    Step(10);
    // Checked after only ten steps, while the vehicle is still rolling backwards and the throttle
    // has to work as a brake.
    EXPECT_GT(t.vehicle->AppliedBrake(), 0.0f);  // braking the backwards roll first
    Step(200);
    EXPECT_GT(t.vehicle->ForwardSpeed(), 5.0f);
}

TEST_F(VehicleControllerTest, ABrakeHeldThroughTheStopHoldsThereBeforeItReverses) {
    Rig t = Tractor();
    Step(50);
    t.vehicle->SetInput(0, 1, 0, 0);
    Step(100);
    ASSERT_GT(t.vehicle->ForwardSpeed(), 5.0f);
    t.vehicle->SetInput(0, 0, 1, 0);  // braked, and the pedal kept down after the stop
    int steps = 0;
    while (t.vehicle->ForwardSpeed() > 0.5f && steps < 500) {
        Step();
        ++steps;
    }
    const Vector3 stopped = t.object->GetTransform().Position();
    const int delaySteps =
        static_cast<int>(t.vehicle->reverseDelay / engine::Time::FixedDeltaTime());
    Step(delaySteps * 3 / 4);  // a reaction time later the player lets go: still there
    EXPECT_LT(Vector3::Distance(stopped, t.object->GetTransform().Position()), 0.1f);
    Step(delaySteps);  // kept down past the delay: now it reverses
    EXPECT_LT(t.vehicle->ForwardSpeed(), -1.0f);
    // Let go and pressed again at a standstill: it reverses at once.
    t.vehicle->SetInput(0, 0, 0, 0);
    Step(150);
    t.vehicle->SetInput(0, 0, 1, 0);
    Step(25);
    EXPECT_LT(t.vehicle->ForwardSpeed(), -1.0f);
}

TEST_F(VehicleControllerTest, AParkedOrKinematicVehicleIgnoresItsInputs) {
    Rig t = Tractor();
    Step(50);
    t.vehicle->SetControlEnabled(false);
    t.vehicle->SetInput(0, 1, 0, 0);
    Step(100);
    EXPECT_LT(t.vehicle->CurrentSpeed(), 0.1f);
    EXPECT_EQ(t.vehicle->ThrottleInput(), 1.0f);  // kept, but not acted on

    t.vehicle->SetControlEnabled(true);
    t.body->SetKinematic(true);
    Vector3 held = t.object->GetTransform().Position();
    t.vehicle->SetInput(0, 1, 0, 0);
    Step(50);
    // Compared exactly, because a kinematic body must not be moved by the wheel forces at all.
    EXPECT_EQ(t.object->GetTransform().Position(), held);
    // No new SetInput follows: the throttle given while the body was kinematic takes effect once
    // it is dynamic again.
    t.body->SetKinematic(false);
    Step(100);
    EXPECT_GT(t.vehicle->ForwardSpeed(), 5.0f);
}

TEST_F(VehicleControllerTest, WheelsRollOverATriggerOnTheRoadAsIfItWereNotThere) {
    SceneObject* spot = Make("ParkingSpot", {0, 1.0f, 20});
    // Two high and centred at y = 1, it reaches from the ground to above the chassis; along the
    // road it spans z 17 to 23.
    Box(spot, {6, 2, 6}, true);  // covers the wheels and the chassis
    auto* seen = spot->AddComponent<physicstest::ContactRecorder>();
    Rig t = Tractor();
    Step(50);
    float before = t.object->GetTransform().Position().y;
    t.vehicle->maxSpeed = 10.0f;
    t.vehicle->SetInput(0, 1, 0, 0);
    float lowest = 10, highest = -10;
    for (int i = 0; i < 800 && t.object->GetTransform().Position().z < 35; ++i) {
        Step();
        // At no more than 10 km/h, about 2.8 m/s, the first three seconds cover some 8 m, so
        // sampling starts well before the trigger and takes in both its edges.
        if (i > 150) {  // at a steady speed
            float y = t.object->GetTransform().Position().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    // One enter and one exit for the whole vehicle, however many wheels pass through.
    EXPECT_EQ(seen->enters, 1);
    EXPECT_EQ(seen->exits, 1);
    EXPECT_LT(highest - lowest, 0.005f);  // no bump in or out of the trigger
    EXPECT_NEAR(highest, before, 0.02f);
}

TEST_F(VehicleControllerTest, WheelModelsFollowTheSuspensionSteeringAndSpin) {
    Rig t = Tractor();
    SceneObject* model = Make("FrontLeftModel", {-1.0f, -0.6f, 1.4f}, t.object);
    // The model has a rest rotation of its own, which the controller has to keep and add steering
    // to.
    model->GetTransform().SetLocalRotation(
        engine::Quaternion::Euler({0, 180, 0}));  // mirrored mesh
    t.vehicle->wheels[0].visual = model->Handle();
    Step(100);
    EXPECT_EQ(t.vehicle->WheelsOnGround(), 4);  // placing the model keeps the ground contact
    Vector3 local =
        t.object->GetTransform().InverseTransformPoint(model->GetTransform().Position());
    EXPECT_NEAR(local.x, -1.0f, 1e-3f);
    EXPECT_NEAR(local.z, 1.4f, 1e-3f);
    // Hangs below its mount by the compressed suspension; touches the ground.
    EXPECT_NEAR(model->GetTransform().Position().y, 0.45f, 0.02f);
    t.vehicle->SetInput(1, 0, 0, 0);
    Step(1);
    // Measured against the body's rotation with the mesh's half turn included, so that what
    // remains is the steering angle alone. The throttle is zero, so wheel spin adds next to
    // nothing.
    float yaw = engine::Quaternion::Angle(
        model->GetTransform().Rotation(),
        t.object->GetTransform().Rotation() * engine::Quaternion::Euler({0, 180, 0}));
    EXPECT_NEAR(yaw, 30.0f, 0.5f);
}

TEST_F(VehicleControllerTest, ATrolleyFollowsThroughARightAngleTurnAndBackwards) {
    Rig tractor = Tractor();
    Rig trolley = vehiclerig::MakeTrolley(world.ActiveScene(), tractor);
    // The two points are the hitch as each vehicle sees it, in its own space. While the joint
    // holds they coincide in the world, so their distance shows how far it has been pulled apart.
    auto hitchGap = [&] {
        Vector3 a = tractor.object->GetTransform().TransformPoint({0, -0.2f, -2.3f});
        Vector3 b = trolley.object->GetTransform().TransformPoint({0, -0.1f, 2.2f});
        return Vector3::Distance(a, b);
    };
    // Run after every step, so a brief jolt is caught and not only a bad end state. A failed
    // ASSERT leaves just this lambda, and the trace names the phase it happened in.
    auto check = [&](const char* phase) {
        SCOPED_TRACE(phase);
        ASSERT_LT(hitchGap(), 0.05f);
        Vector3 p = trolley.object->GetTransform().Position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        ASSERT_GT(p.y, 0.6f);  // above the ground, never through it
        ASSERT_LT(p.y, 1.5f);
        ASSERT_GT(trolley.object->GetTransform().Up().y, 0.95f);  // upright
        ASSERT_LT(trolley.vehicle->CurrentSpeed(), 40.0f);
    };
    tractor.vehicle->maxSpeed = 15.0f;
    Step(50);
    check("standing");
    tractor.vehicle->SetInput(0, 1, 0, 0);
    for (int i = 0; i < 150; ++i) {
        Step();
        check("straight");
    }
    float start = Yaw(tractor.object);
    tractor.vehicle->SetInput(-0.7f, 1, 0, 0);  // a left turn
    int guard = 0;
    // The heading change wrapped into -180 to 180; subtracting 540 keeps the dividend negative, so
    // 180 is added afterwards. A left turn of 45 gives -585, whose remainder is -225, and so -45.
    // The guard ends the loop if the turn is never completed.
    while (std::fabs(std::fmod(Yaw(tractor.object) - start - 540.0f, 360.0f) + 180.0f) < 90.0f &&
           ++guard < 2000) {
        Step();
        check("turning");
    }
    ASSERT_LT(guard, 2000);
    tractor.vehicle->SetInput(0, 1, 0, 0);
    for (int i = 0; i < 300; ++i) {
        Step();
        check("after the turn");
    }
    float offset = std::fmod(Yaw(trolley.object) - Yaw(tractor.object) + 540.0f, 360.0f) - 180.0f;
    EXPECT_LT(std::fabs(offset), 5.0f);  // lined up behind again
    // The steering was released at about 90 degrees, so the tractor must have kept that heading;
    // the margin allows for its straightening out.
    EXPECT_NEAR(std::fabs(std::fmod(Yaw(tractor.object) - start + 540.0f, 360.0f) - 180.0f), 90.0f,
                8.0f);

    // Stop (the trolley brakes with the tractor), then back up a little.
    tractor.vehicle->SetInput(0, 0, 1, 0);
    // Three seconds of brake cover both the stop and the start of the reverse.
    for (int i = 0; i < 150; ++i) {
        Step();
        check("stopping and reversing");
    }
    EXPECT_LT(tractor.vehicle->ForwardSpeed(), -2.0f);
    EXPECT_LT(trolley.vehicle->ForwardSpeed(), -2.0f);
    float reverseOffset =
        std::fmod(Yaw(trolley.object) - Yaw(tractor.object) + 540.0f, 360.0f) - 180.0f;
    // A trailer pushed backwards swings away from the line by itself, so the limit is much wider
    // than the 5 degrees allowed going forwards.
    EXPECT_LT(std::fabs(reverseOffset), 30.0f);
}

// Let go of the pedals at speed: engine braking brings the vehicle to a stop a few metres
// on, where it stays; without it, it rolls on and on.
TEST_F(VehicleControllerTest, PedalsLetGoAtSpeedItStopsNearByAndStays) {
    struct Case {
        float engineBraking;
        float holdBelow;
        float minMetres, maxMetres;
    };
    for (const Case c : {Case{2.0f, 1.5f, 3.0f, 12.0f}, Case{0.0f, 0.0f, 20.0f, 1e9f}}) {
        SCOPED_TRACE(c.engineBraking);
        Rig t = Tractor({c.engineBraking > 0 ? 0.0f : 20.0f, 1.1f, 0});
        t.vehicle->engineBraking = c.engineBraking;
        t.vehicle->holdBelow = c.holdBelow;
        Step(50);
        t.vehicle->SetInput(0, 1, 0, 0);
        while (t.vehicle->ForwardSpeed() < 20.0f) {
            Step();
        }
        t.vehicle->SetInput(0, 0, 0, 0);
        const Vector3 letGo = t.object->GetTransform().Position();
        Step(300);
        const float rolled = Vector3::Distance(letGo, t.object->GetTransform().Position());
        EXPECT_GT(rolled, c.minMetres);
        EXPECT_LT(rolled, c.maxMetres);
        if (c.engineBraking > 0) {
            EXPECT_TRUE(t.vehicle->Holding());
            EXPECT_LT(t.vehicle->CurrentSpeed(), 0.2f);
        }
    }
}

// On a 12° slope with the pedals free, the brakes hold a vehicle that came to rest there.
TEST_F(VehicleControllerTest, AtRestOnASlopeItStaysPut) {
    SceneObject* slope = world.ActiveScene().CreateObject("Slope");
    slope->GetTransform().SetPosition({100, 3, 0});
    slope->GetTransform().SetRotation(engine::Quaternion::Euler({-12, 0, 0}));
    slope->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 40});
    Rig held = Tractor({95, 4.8f, 0});
    Rig free = vehiclerig::MakeTractor(world.ActiveScene(), "Free", {105, 4.8f, 0});
    free.vehicle->holdBelow = 0;
    free.vehicle->engineBraking = 0;
    for (int i = 0; i < 300 && !held.vehicle->Holding(); ++i) {
        Step();
    }
    ASSERT_TRUE(held.vehicle->Holding());
    Step(50);  // landed and settled on its springs
    const Vector3 heldAt = held.object->GetTransform().Position();
    const Vector3 freeAt = free.object->GetTransform().Position();
    Step(250);
    EXPECT_LT(Vector3::Distance(heldAt, held.object->GetTransform().Position()), 0.05f);
    EXPECT_TRUE(held.vehicle->Holding());
    EXPECT_GT(Vector3::Distance(freeAt, free.object->GetTransform().Position()), 1.0f);
}

// The trolley slows and holds with its tractor, so it never pushes it round the hitch.
TEST_F(VehicleControllerTest, ATrolleySlowsAndHoldsWithItsTractor) {
    Rig tractor = Tractor();
    Rig trolley = vehiclerig::MakeTrolley(world.ActiveScene(), tractor);
    Step(50);
    EXPECT_FALSE(trolley.vehicle->EngineBraking());
    tractor.vehicle->SetInput(0, 1, 0, 0);
    Step(200);
    EXPECT_FALSE(trolley.vehicle->EngineBraking());  // pulled freely
    tractor.vehicle->SetInput(0.2f, 0, 0, 0);
    Step(5);
    EXPECT_TRUE(tractor.vehicle->EngineBraking());
    EXPECT_TRUE(trolley.vehicle->EngineBraking());
    Step(300);
    EXPECT_TRUE(tractor.vehicle->Holding());
    EXPECT_TRUE(trolley.vehicle->Holding());
    const float offset =
        std::fmod(Yaw(trolley.object) - Yaw(tractor.object) + 540.0f, 360.0f) - 180.0f;
    EXPECT_LT(std::fabs(offset), 25.0f);
}

}  // namespace
