/*
 * Runs particle systems in a real world at a fixed step of 0.02 s and checks how many particles
 * live, where they are and what geometry they give. Add builds a system with no randomness and a
 * one second lifetime, a test may then adjust its fields, and Run advances the frames. Time and
 * the quality level outlive a single test, so the fixture resets the first before each test and
 * the second after it.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override {
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
    }
    engine::ParticleSystem* Add(float rate, std::vector<engine::ParticleBurst> bursts = {},
                                int seed = 1) {
        engine::SceneObject* o = world.ActiveScene().CreateObject("Particles");
        // The object stays inactive while the component is added and set up, so it is activated
        // only with its rate, bursts and seed in place.
        o->SetActive(false);
        auto* p = o->AddComponent<engine::ParticleSystem>();
        p->emissionRate = rate;
        p->bursts = std::move(bursts);
        p->seed = seed;
        p->startLifetime = 1;
        p->randomness = 0;
        o->SetActive(true);
        return p;
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame count: 1.1 s gives 55 frames even if the float
        // product lands just under 55.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) {
            world.Frame(0.02f);
        }
    }
    engine::World world;
};

TEST_F(ParticleSystemTest, StreamsAtItsRateAndParticlesLiveTheirLifetime) {
    engine::ParticleSystem* p = Add(20);
    Run(0.5f);
    EXPECT_NEAR(p->ParticleCount(), 10, 1);
    Run(1.0f);
    EXPECT_NEAR(p->ParticleCount(), 20, 1);  // one second of life at 20 a second
    p->Stop();
    // Longer than the one second lifetime, so even a particle emitted just before Stop has
    // expired.
    Run(1.1f);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, BurstsComeOncePerCycleAndANonLoopingSystemEnds) {
    engine::ParticleSystem* p = Add(0, {{0.0f, 30}, {0.5f, 10}});
    p->looping = false;
    p->duration = 1;
    p->startLifetime = 0.4f;
    Run(0.1f);
    EXPECT_EQ(p->ParticleCount(), 30);
    // Now at 0.6 s: the 30 from time 0 died at 0.4 s, while the 10 from 0.5 s last until 0.9 s.
    Run(0.5f);
    EXPECT_EQ(p->ParticleCount(), 10);  // the first burst has died, the second lives
    Run(0.6f);
    EXPECT_FALSE(p->IsPlaying());
    // The system has ended with no particles left, so Emit starts from zero and the cap alone
    // turns 50 into 5.
    p->maxParticles = 5;
    p->Emit(50);
    EXPECT_EQ(p->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsExactly) {
    engine::ParticleSystem* a = Add(0, {{0, 20}}, 42);
    engine::ParticleSystem* b = Add(0, {{0, 20}}, 42);
    engine::ParticleSystem* c = Add(0, {{0, 20}}, 43);
    // Add sets randomness to 0, which would leave the seeds nothing to vary.
    a->randomness = b->randomness = c->randomness = 0.5f;
    Run(0.3f);
    // The loop below indexes 20 particles, so the test stops here if they are not there.
    ASSERT_EQ(a->ParticleCount(), 20);
    bool anyDifferent = false;
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        anyDifferent = anyDifferent || !(a->Particles()[i].position == c->Particles()[i].position);
    }
    EXPECT_TRUE(anyDifferent);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndHidingClears) {
    engine::ParticleSystem* p = Add(0, {{0, 1}});
    p->startSpeed = 0;
    p->gravityModifier = 1;
    Run(0.5f);
    ASSERT_EQ(p->ParticleCount(), 1);
    EXPECT_LT(p->Particles()[0].position.y, -0.9f);  // about half of 9.81 × 0.5²
    p->Owner().SetActive(false);
    // No frame runs in between: deactivating must clear the particles at once.
    EXPECT_EQ(p->ParticleCount(), 0);
    p->Owner().SetActive(true);
    Run(0.1f);
    EXPECT_EQ(p->ParticleCount(), 1);  // plays on awake again
}

TEST_F(ParticleSystemTest, TheLowQualityLevelEmitsFewer) {
    engine::QualitySettings::SetQualityLevel(0);
    engine::ParticleSystem* p = Add(0, {{0, 40}});
    Run(0.1f);
    // Level 0 halves the burst, 40 to 20. The level is set before the system is created.
    EXPECT_EQ(p->ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, EachParticleIsAQuadFacingTheView) {
    engine::ParticleSystem* p = Add(0, {{0, 3}});
    Run(0.1f);
    engine::GeometrySink sink;
    engine::RenderView view;
    p->BuildGeometry(sink, view);
    // Three particles at four corners and two triangles each: 3 × 4 = 12 vertices and 3 × 6 = 18
    // indices.
    EXPECT_EQ(sink.vertices.size(), 12u);
    EXPECT_EQ(sink.indices.size(), 18u);
    EXPECT_EQ(sink.vertices[0].normal, engine::Vector3(0, 0, -1));
}

}  // namespace
