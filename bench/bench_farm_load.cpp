// Loading the farm ("GamePlay") headless: the direct switch from an empty scene to the
// farm's first frame (read, build, activate, the start hooks of every component), and the
// read and build of the scene file alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// The engine systems of a headless game, made as the game host makes them.
class Host {
public:
    Host() {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        engine::PreferenceStore::Close();
        host_ = std::make_unique<engine::EngineHost>(false);
    }
    ~Host() {
        host_.reset();
        engine::Log::ClearCapture();
    }
    void Frame() { host_->Frame(kFrame); }

private:
    std::unique_ptr<engine::EngineHost> host_;
};

// SceneManager::LoadScene("GamePlay") to the end of the farm's first frame.
void LoadFarm(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        Host host;
        const auto start = Clock::now();
        engine::SceneManager::LoadScene("GamePlay");
        for (int guard = 0; guard < 10 && engine::SceneManager::ActiveSceneName() != "GamePlay";
             ++guard) {
            host.Frame();
        }
        host.Frame();  // the farm's first frame: every start hook
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        worst = std::max(worst, s * 1000.0);
        state.SetIterationTime(s);
        if (engine::SceneManager::ActiveSceneName() != "GamePlay") {
            state.SkipWithError("GamePlay did not load");
            return;
        }
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(LoadFarm)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Reading GamePlay.json and building its objects (not live), without the frame.
void ReadAndBuildFarm(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World world;
    std::string text, why;
    if (!engine::FileReader::Read(engine::ContentPaths::Root() / "scenes" / "GamePlay.json",
                                  engine::FileReader::Kind::Content, text, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        engine::SceneSpec plan;
        engine::ContentError error;
        if (!engine::ContentReader::ReadScene(text, "GamePlay.json", plan, error)) {
            state.SkipWithError(error.ToText().c_str());
            return;
        }
        engine::SceneBuilder builder(std::move(plan), "GamePlay");
        builder.BuildAll();
        auto scene = builder.TakeScene();
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(ReadAndBuildFarm)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
