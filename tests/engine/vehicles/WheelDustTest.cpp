/*
 * Drives a tractor from standstill to speed and back to rest, and checks that a particle system
 * registered as its dust emitter plays only while it rolls, at a rate that grows with speed up to
 * ratePerEmitter.
 */
#include "engine/vehicles/WheelDust.h"

#include <gtest/gtest.h>

#include "VehicleRig.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/ParticleSystem.h"

namespace {

class WheelDustTest : public physicstest::PhysicsFixture {};

TEST_F(WheelDustTest, DustOnlyWhileRollingAndMoreTheFaster) {
    vehiclerig::MakeGround(world.ActiveScene());
    vehiclerig::Rig t = vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", {0, 1.1f, 0});
    engine::SceneObject* e = world.ActiveScene().CreateObject("Dust", t.object);
    auto* p = e->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    auto* dust = t.object->AddComponent<engine::WheelDust>();
    dust->emitters = {e->Handle()};
    Step(60);
    EXPECT_FALSE(p->IsPlaying());  // standing: none
    t.vehicle->SetInput(0, 1, 0, 0);
    // Negative means not sampled yet. The loop keeps the rate from the first step above 6 km/h, to
    // compare with the rate at the end of the run.
    float slow = -1;
    for (int i = 0; i < 400; ++i) {
        Step();
        if (slow < 0 && t.vehicle->ForwardSpeed() > 6.0f) {
            slow = p->emissionRate;
        }
    }
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_GT(slow, 0.0f);
    EXPECT_GT(p->emissionRate, slow);
    EXPECT_LE(p->emissionRate, dust->ratePerEmitter);
    t.vehicle->SetInput(0, 0, 0, 0);
    Step(400);
    EXPECT_FALSE(p->IsPlaying());
}

}  // namespace
