/*
 * Puts three tractors under one vehicle manager and checks that at most one of them is driven. The
 * fixture builds the scene and steps once so that start-up has run; the tests then select or
 * disable vehicles through the manager and read the effect back from the rigs, the per-vehicle
 * cameras, the standard input's target and the chase camera. The lists rigs, cameras and
 * manager->vehicles are filled in the same order, so one index means the same tractor in all
 * three.
 */
#include "engine/vehicles/VehicleManager.h"

#include "VehicleRig.h"
#include "engine/physics/PhysicsFixture.h"

using engine::SceneObject;
using engine::StandardInput;
using engine::VehicleController;
using engine::VehicleManager;
using vehiclerig::Rig;

namespace {

class VehicleManagerTest : public physicstest::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        vehiclerig::MakeGround(world.ActiveScene());
        const char* names[] = {"TractorTralli", "Threshor", "Tractor"};
        for (int i = 0; i < 3; ++i) {
            // The tractors stand at x = 0, 6 and 12. Their boxes are 2 wide, so they cannot touch,
            // and a height of 1.05 is just above where a standing tractor rests.
            rigs.push_back(vehiclerig::MakeTractor(world.ActiveScene(), names[i],
                                                   {static_cast<float>(i) * 6.0f, 1.05f, 0}));
            SceneObject* cam =
                Make(std::string(names[i]) + "Camera", {0, 3, -8}, rigs.back().object);
            rigs.back().vehicle->drivingCamera = cam->Handle();
            cameras.push_back(cam);
        }
        SceneObject* hub = Make("VehiclesController");
        input = hub->AddComponent<StandardInput>();
        // With device reading off, the throttle comes from the test's own calls and not from the
        // machine it runs on.
        input->readDevices = false;
        manager = hub->AddComponent<VehicleManager>();
        for (const Rig& r : rigs) {
            manager->vehicles.emplace_back(r.vehicle);
        }
        SceneObject* chase = Make("MainCamera");
        camera = chase->AddComponent<engine::ChaseCamera>();
        manager->chaseCamera = camera;
        Step();  // starts: everything parked
    }
    std::vector<Rig> rigs;
    std::vector<SceneObject*> cameras;
    StandardInput* input = nullptr;
    VehicleManager* manager = nullptr;
    engine::ChaseCamera* camera = nullptr;
};

TEST_F(VehicleManagerTest, StartsWithEveryVehicleParkedAndNoneDriven) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(rigs[static_cast<std::size_t>(i)].vehicle->IsControlEnabled());
        EXPECT_FALSE(cameras[static_cast<std::size_t>(i)]->ActiveSelf());
    }
    EXPECT_EQ(manager->DrivenVehicle(), nullptr);
    EXPECT_EQ(manager->currentIndex, -1);
    EXPECT_EQ(manager->CurrentSpeed(), 0.0f);
}

TEST_F(VehicleManagerTest, SelectingByIndexGivesThatVehicleControlCameraAndInputOnly) {
    manager->SelectVehicle(1);
    EXPECT_EQ(input->Target(), rigs[1].vehicle);
    EXPECT_EQ(manager->currentIndex, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rigs[i].vehicle->IsControlEnabled(), i == 1);
        EXPECT_EQ(cameras[i]->ActiveSelf(), i == 1);
    }
    EXPECT_EQ(camera->target.Get(), rigs[1].object);

    // Driving it through the standard input, then switching to another.
    input->SetThrottleInput(1.0f);
    // The throttle was set after selecting, because the input passes it to whichever vehicle is
    // its target.
    Step(100);
    EXPECT_GT(manager->CurrentSpeed(), 8.0f);
    // A parked neighbour that stays still shows that the throttle reached the selected tractor
    // alone.
    EXPECT_LT(rigs[0].vehicle->CurrentSpeed(), 0.1f);
    manager->SelectVehicle(2);
    EXPECT_FALSE(rigs[1].vehicle->IsControlEnabled());
    EXPECT_EQ(rigs[1].vehicle->ThrottleInput(), 0.0f);  // let go of when the input moved on
    EXPECT_FALSE(cameras[1]->ActiveSelf());
    EXPECT_TRUE(cameras[2]->ActiveSelf());
}

TEST_F(VehicleManagerTest, DisablingTheDrivenVehicleParksItAndLeavesNoneDriven) {
    manager->SelectVehicle(0);
    input->SetThrottleInput(1.0f);
    Step(100);
    manager->DisableDrivenVehicle();
    EXPECT_EQ(manager->DrivenVehicle(), nullptr);
    EXPECT_FALSE(rigs[0].vehicle->IsControlEnabled());
    EXPECT_FALSE(cameras[0]->ActiveSelf());
    EXPECT_EQ(manager->currentIndex, -1);
    // The tractor was still moving when it was disabled, so it gets 150 steps to come to rest
    // before its speed is judged.
    Step(150);
    EXPECT_LT(rigs[0].vehicle->CurrentSpeed(), 0.1f);  // the parking brake held it
    manager->DisableDrivenVehicle();                   // nothing driven: nothing to do
}

TEST_F(VehicleManagerTest, IndicesOutsideTheListAreReportedAndChangeNothing) {
    manager->SelectVehicle(2);
    // With three vehicles the valid indices are 0 to 2, so 3 is the first one past the end and -1
    // is the value currentIndex has when none is driven.
    manager->SelectVehicle(3);
    manager->DisableVehicle(-1);
    EXPECT_NE(
        engine::Log::Find("/VehiclesController: VehicleManager has no vehicle at index 3", false),
        nullptr);
    EXPECT_NE(
        engine::Log::Find("/VehiclesController: VehicleManager has no vehicle at index -1", false),
        nullptr);
    EXPECT_EQ(input->Target(), rigs[2].vehicle);
    EXPECT_TRUE(rigs[2].vehicle->IsControlEnabled());
}

TEST_F(VehicleManagerTest, SelectingAndDisablingAreCallableByName) {
    SceneObject* hub = &manager->Owner();
    hub->SendMessage("SelectingVehicle", 1);  // not ours: no receiver is fine
    // The method is found by its text, so renaming it in the manager would still compile and fail
    // only here.
    hub->SendMessage("SelectVehicle", 1);
    EXPECT_EQ(input->Target(), rigs[1].vehicle);
    hub->SendMessage("DisableDrivenVehicle");
    EXPECT_EQ(input->Target(), nullptr);
}

}  // namespace
