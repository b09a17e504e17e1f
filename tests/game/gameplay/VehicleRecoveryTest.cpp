#include "game/gameplay/VehicleRecovery.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "tests/engine/vehicles/VehicleRig.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace game {
namespace {

using engine::Vector3;

class VehicleRecoveryTest : public fieldworktest::FieldworkFixture {
protected:
    void SetUp() override {
        FieldworkFixture::SetUp();
        UsePhysics();
        vehiclerig::MakeGround(world.ActiveScene());
        tractor = vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", {0, 1.1f, 0});
        trolley = vehiclerig::MakeTrolley(world.ActiveScene(), tractor);
        engine::SceneObject* n = Make("Notice");
        text = Make("Text", n)->AddComponent<engine::Text>();
        recovery = Make("Recovery")->AddComponent<VehicleRecovery>();
        recovery->vehicles = {tractor.object->Handle()};
        recovery->labels = {"tractor"};
        recovery->notice = n->Handle();
        recovery->boundsMin = {-100, 0, -100};
        recovery->boundsMax = {100, 0, 100};
    }
    // Drives a little so a safe spot is remembered, then stops.
    Vector3 DriveAndStop() {
        Frames(60);
        tractor.vehicle->SetInput(0, 1, 0, 0);
        Frames(90);
        tractor.vehicle->SetInput(0, 0, 0, 0);
        Frames(120);
        return tractor.object->GetTransform().Position();
    }
    vehiclerig::Rig tractor, trolley;
    engine::Text* text = nullptr;
    VehicleRecovery* recovery = nullptr;
};

TEST_F(VehicleRecoveryTest, OnItsRoofForAFewSecondsItIsSetBackUprightWhereItStood) {
    const Vector3 stood = DriveAndStop();
    EXPECT_EQ(recovery->Recoveries(), 0);  // driving and stopping are no accident
    tractor.object->GetTransform().SetPosition(stood + Vector3{6, 1.5f, 0});
    tractor.object->GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, 180}));
    Frames(120);  // two seconds on its roof: not yet
    EXPECT_EQ(recovery->Recoveries(), 0);
    Frames(90);
    ASSERT_EQ(recovery->Recoveries(), 1);
    Frames(60);
    const engine::Transform& t = tractor.object->GetTransform();
    EXPECT_GT(t.Up().y, 0.95f);
    EXPECT_LT(Vector3::Distance(t.Position(), stood), 3.0f);
    EXPECT_TRUE(text->Owner().Parent()->ActiveSelf());
    EXPECT_EQ(text->text, "The tractor was set back on its wheels");
    // The trailer came back with it, behind it and upright.
    const engine::Transform& tt = trolley.object->GetTransform();
    EXPECT_GT(tt.Up().y, 0.95f);
    EXPECT_LT(Vector3::Distance(tt.Position(), t.Position() - t.Forward() * 4.5f), 1.0f);
    Frames(300);
    EXPECT_FALSE(text->Owner().Parent()->ActiveSelf());  // the word goes after a while
}

TEST_F(VehicleRecoveryTest, FallenOrOutsideTheFarmItIsSetBackAtOnce) {
    for (const Vector3 away : {Vector3{0, -20, 0}, Vector3{150, 1.1f, 0}}) {
        SCOPED_TRACE(away.x);
        const int before = recovery->Recoveries();
        const Vector3 stood = DriveAndStop();
        tractor.object->GetTransform().SetPosition(away);
        Frames(2);
        EXPECT_EQ(recovery->Recoveries(), before + 1);
        EXPECT_LT(Vector3::Distance(tractor.object->GetTransform().Position(), stood), 3.0f);
    }
}

TEST_F(VehicleRecoveryTest, ItIsSetDownBesideWhatHasTakenItsSpotNotIntoIt) {
    world.Destroy(*trolley.object);  // the tractor alone, so nothing drags it about
    const Vector3 stood = DriveAndStop();
    const engine::Quaternion facing = tractor.object->GetTransform().Rotation();
    tractor.object->GetTransform().SetPosition(stood + Vector3{0, 1.5f, 10});
    tractor.object->GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, 180}));
    Frames(1);
    // Another tractor parks where it stood, and a shed stands on the first spot round it.
    vehiclerig::Rig other = vehiclerig::MakeTractor(world.ActiveScene(), "Other", stood);
    other.object->GetTransform().SetRotation(facing);
    engine::SceneObject* shed = Make("Shed");
    shed->GetTransform().SetPosition(stood + Vector3{recovery->ringStep, 1.5f, 0});
    shed->AddComponent<engine::BoxCollider>()->SetSize({4, 3, 4});
    for (int i = 0; i < 240 && recovery->Recoveries() == 0; ++i) {
        Frames(1);
    }
    ASSERT_EQ(recovery->Recoveries(), 1);
    const engine::Transform& t = tractor.object->GetTransform();
    const float away = Vector3::Distance(t.Position(), stood);  // where it was set down
    EXPECT_GT(away, 3.5f) << "not onto the other tractor";
    EXPECT_LT(away, recovery->ringStep * 1.5f) << "on the nearest ring";
    // Its box (2 x 4 m, facing along z as it drove) is clear of the shed's and the other's.
    auto clear = [&t](const engine::SceneObject& o, float halfX, float halfZ) {
        const Vector3 d = t.Position() - o.GetTransform().Position();
        return std::fabs(d.x) > 1.0f + halfX || std::fabs(d.z) > 2.0f + halfZ;
    };
    EXPECT_TRUE(clear(*shed, 2.0f, 2.0f));
    EXPECT_TRUE(clear(*other.object, 1.0f, 2.0f));
    Frames(60);
    EXPECT_GT(t.Up().y, 0.95f);
    // Nothing was pushed aside to make room.
    EXPECT_LT(Vector3::Distance(other.object->GetTransform().Position(), stood), 0.5f);
}

}  // namespace
}  // namespace game
