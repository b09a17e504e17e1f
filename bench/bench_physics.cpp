// One physics step of a field scene: three tractors (one towing a trolley, one with a
// cutter trigger in front) driving circles through a field of static crop triggers.
// The step's cost must come from the bodies and what they pass near, not from the number
// of crops: 20,000 crops may cost at most twice what 2,000 do. BM_WorldFrame: the whole
// world frame of that scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/vehicles/VehicleRig.h"

namespace {

class FieldScene {
public:
    explicit FieldScene(int crops) {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        world_ = std::make_unique<engine::World>();
        world_->AddSystem(physics_);
        engine::Scene& scene = world_->ActiveScene();
        vehiclerig::MakeGround(scene, 1000.0f);
        // Crop spots 1 m apart in a square field centred on the origin.
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(crops))));
        float half = static_cast<float>(side) * 0.5f;
        for (int i = 0; i < crops; ++i) {
            engine::SceneObject* c = scene.CreateObject("Crop");
            c->SetTag("Crop");
            c->GetTransform().SetPosition(
                {static_cast<float>(i % side) - half, 0.3f, static_cast<float>(i / side) - half});
            auto* s = c->AddComponent<engine::SphereCollider>();
            s->SetRadius(0.3f);
            s->SetTrigger(true);
        }
        // Three vehicles 14 m apart, each driving a circle of about 5 m at full lock: they
        // stay inside even the smallest field, over crops of the same spacing in every run.
        for (int v = 0; v < 3; ++v) {
            vehiclerig::Rig r = vehiclerig::MakeTractor(
                scene, "Vehicle", {static_cast<float>(v - 1) * 14.0f, 1.05f, -5.0f});
            r.vehicle->maxSpeed = 15.0f;
            r.vehicle->SetInput(1.0f, 1.0f, 0.0f, 0.0f);
            rigs_.push_back(r);
        }
        vehiclerig::MakeTrolley(scene, rigs_[0]);
        engine::SceneObject* cutter = scene.CreateObject("Cutter", rigs_[1].object);
        cutter->GetTransform().SetLocalPosition({0, -0.5f, 2.6f});
        auto* box = cutter->AddComponent<engine::BoxCollider>();
        box->SetSize({4.0f, 1.0f, 1.2f});
        box->SetTrigger(true);
        // Settle: bodies land, the broadphase sorts its static part.
        for (int i = 0; i < 300; ++i) {
            physics_.FixedStep(0.02f);
        }
    }
    ~FieldScene() { world_.reset(); }
    void Step() { physics_.FixedStep(0.02f); }
    void Frame() { world_->Frame(1.0f / 60.0f); }
    std::size_t Overlaps() const { return physics_.TriggerPairCount(); }

private:
    engine::PhysicsWorld physics_;
    std::unique_ptr<engine::World> world_;
    std::vector<vehiclerig::Rig> rigs_;
};

void BM_PhysicsStep(benchmark::State& state) {
    FieldScene scene(static_cast<int>(state.range(0)));
    std::size_t overlaps = 0, steps = 0;
    for (auto _ : state) {
        scene.Step();
        overlaps += scene.Overlaps();
        ++steps;
    }
    state.counters["trigger_pairs"] = static_cast<double>(overlaps) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStep)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A whole world frame of the same scene (the frame hooks of every component, physics steps
// as they fall due): it should not grow with crops whose colliders override no frame hook.
void BM_WorldFrame(benchmark::State& state) {
    FieldScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Frame();
    }
}
BENCHMARK(BM_WorldFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
