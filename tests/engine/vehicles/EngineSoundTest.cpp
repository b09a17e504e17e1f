/*
 * Drives a tractor on flat ground through idle, full throttle, release and parking, and reads the
 * pitch and volume that the engine sound gives the audio source on the same object. One test runs
 * the phases in order, because later ones are compared with the idle values measured first.
 */
#include "engine/vehicles/EngineSound.h"

#include <gtest/gtest.h>

#include "VehicleRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

class EngineSoundTest : public physicstest::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        vehiclerig::MakeGround(world.ActiveScene());
        tractor = vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", {0, 1.1f, 0});
        source = tractor.object->AddComponent<engine::AudioSource>();
        // The ceiling that the sound's own levels scale: the test expects 0.5 * idleVolume at idle
        // and at most 0.5 under throttle.
        source->volume = 0.5f;
        source->loop = true;
        sound = tractor.object->AddComponent<engine::EngineSound>();
    }
    vehiclerig::Rig tractor;
    engine::AudioSource* source = nullptr;
    engine::EngineSound* sound = nullptr;
};

TEST_F(EngineSoundTest, PitchAndVolumeRiseWithThrottleAndSpeedAndEaseBackToIdle) {
    Step(60);
    const float idlePitch = source->pitch, idleVolume = source->volume;
    EXPECT_NEAR(idlePitch, sound->idlePitch, 0.02f);
    EXPECT_NEAR(idleVolume, 0.5f * sound->idleVolume, 0.02f);
    tractor.vehicle->SetInput(0, 1, 0, 0);
    Step(1);
    // Read after a single step, so that a jump straight to the full-throttle pitch would show as a
    // rise of 0.1 or more.
    const float firstStep = source->pitch;
    EXPECT_LT(firstStep - idlePitch, 0.1f);  // it eases up, it does not jump
    Step(300);
    EXPECT_GT(source->pitch, idlePitch + 0.3f);
    EXPECT_GT(source->volume, idleVolume + 0.1f);
    EXPECT_LE(source->volume, 0.5f + 1e-4f);  // never louder than the source's own volume
    tractor.vehicle->SetInput(0, 0, 0, 0);
    Step(400);  // engine braking brings it to rest: back to idle
    EXPECT_NEAR(source->pitch, idlePitch, 0.03f);
    tractor.vehicle->SetControlEnabled(false);
    Step(120);
    EXPECT_NEAR(source->volume, 0.5f * sound->parkedVolume, 0.02f);  // parked: quiet
}

}  // namespace
