// Cost of the gameplay scene's own components per frame, headless: the test farm with the
// farmer walking a circle, every map marker and its edge indicator live, the countdown,
// the coin display, the fuel display, the cameras, the help panel and the tutorial. The
// engine-only frame runs the same farm with the gameplay components switched off and the
// farmer moved by a stand-in walker; the difference is what the gameplay code costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/base/StoredKeys.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/Timer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every component type of the gameplay scene's own code.
const char* const kGameplayTypes[] = {
    "GamePlayController",
    "coinsScript",
    "BlackOutControll",
    "FarmerController",
    "SelectedCharacter",
    "MapPoint",
    "MidPoint",
    "ArrowControl",
    "FuelConsumption",
    "Timer",
    "HideArrow",
    "HideObject",
    "LevelOneHelpManager",
    "GPHelpController",
    "ManualHandler",
    "TutorialManager",
    "TutorialCompleteTests",
    "ThirdPersonController",
    "AnimationController",
    "CameraOrbit",
    "CloseCameraFade",
    "CamSmoothFollow",
    "MouseLook2",
    "DesktopControls",
};

bool IsGameplay(const engine::Component& c) {
    for (const char* name : kGameplayTypes) {
        if (c.Type().name == name) {
            return true;
        }
    }
    return false;
}

void ForEachComponent(engine::SceneObject& o, const std::function<void(engine::Component&)>& f) {
    for (const auto& c : o.Components()) {
        f(*c);
    }
    for (const auto& child : o.Children()) {
        ForEachComponent(*child, f);
    }
}

// Moves the farmer round the same circle as the walking controller, by setting the body's
// velocity: the physics work stays, the gameplay code goes.
class StandInWalker : public engine::Component {
    CROPLINE_COMPONENT(StandInWalker, engine::Component)
public:
    static void Bind(engine::TypeBuilder<StandInWalker>& /*t*/) {}

protected:
    void FixedUpdate() override {
        auto* body = Owner().GetComponent<engine::Rigidbody>();
        engine::Transform& t = Owner().GetTransform();
        t.Rotate({0.0f, 60.0f * engine::Time::DeltaTime(), 0.0f});
        engine::Vector3 v = t.Forward() * 4.5f;
        v.y = body->Velocity().y;
        body->SetVelocity(v);
    }
};
CROPLINE_REGISTER_COMPONENT(StandInWalker)

// The farm and the systems a headless game runs it with (no drawing, no UI layout).
struct Farm {
    explicit Farm(bool gameplay) {
        engine::Log::SetEcho(false);
        engine::PreferenceStore::Close();
        engine::Time::Reset();
        engine::Input::Reset();
        world.AddSystem(input);
        world.AddSystem(physics);
        world.AddSystem(animation);
        world.AddSystem(scenes);
        game::StoredKeys::Set(game::StoredKeys::LevelNo, 1);
        if (!engine::SceneManager::LoadNow("TestFarm")) {
            return;
        }
        for (int i = 0; i < 3; ++i) {
            world.Frame(kFrame);
        }
        auto* hub = world.FindObjectOfType<game::GamePlayController>();
        for (std::size_t i = 0; i < hub->MapPoints.size(); ++i) {
            hub->EnableMapPointWithIndex(static_cast<int>(i));
        }
        for (std::size_t i = 0; i < hub->Arrows.size(); ++i) {
            hub->EnableArrowWithIndex(static_cast<int>(i));
        }
        // The countdown keeps writing its text for the whole run.
        world.FindObjectOfType<game::Timer>()->SetTime = 1.0e7f;
        engine::SceneObject* farmer = world.FindObject("Farmer");
        start = farmer->GetTransform().Position();
        if (gameplay) {
            engine::Input::SetVirtualAxis("Vertical", 1.0f);
            engine::Input::SetVirtualAxis("Horizontal", 0.5f);
        } else {
            ForEachComponent(world.ActiveScene().Root(), [](engine::Component& c) {
                if (IsGameplay(c)) {
                    c.SetEnabled(false);
                }
            });
            farmer->AddComponent<StandInWalker>();
        }
        for (int i = 0; i < 120; ++i) {  // warm: everything started, the walk under way
            world.Frame(kFrame);
        }
        farmerObject = farmer;
        ready = true;
    }
    // How far the farmer is from where he stood: he must be walking his circle.
    float Walked() const {
        return engine::Vector3::Distance(farmerObject->GetTransform().Position(), start);
    }
    ~Farm() {
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
        world.RemoveSystem(scenes);
        world.RemoveSystem(animation);
        world.RemoveSystem(physics);
        world.RemoveSystem(input);
        engine::Input::Reset();
    }

    engine::InputSystem input;
    engine::PhysicsWorld physics;
    engine::AnimationSystem animation;
    engine::SceneManager scenes;
    engine::World world;
    engine::SceneObject* farmerObject = nullptr;
    engine::Vector3 start;
    bool ready = false;
};

void RunFrames(benchmark::State& state, bool gameplay) {
    Farm farm(gameplay);
    if (!farm.ready) {
        state.SkipWithError("the test farm did not load");
        return;
    }
    if (farm.Walked() < 1.0f) {
        state.SkipWithError("the farmer is not walking");
        return;
    }
    for (auto _ : state) {
        farm.world.Frame(kFrame);
    }
    state.counters["physics_steps_per_frame"] =
        benchmark::Counter(static_cast<double>(farm.physics.StepCount()) /
                           static_cast<double>(engine::Time::FrameCount()));
}

void GameplayFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(GameplayFrame)->Unit(benchmark::kMicrosecond);

void EngineOnlyFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(EngineOnlyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
