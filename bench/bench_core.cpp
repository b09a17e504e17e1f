// Costs of the engine core's hot paths: calls by name, messages, pending delayed calls,
// and loading a large scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"

namespace {

// The component the benchmarks act on. Its methods only add to a count, so the measured time is
// almost wholly the engine's cost of reaching them.
class Counter : public engine::Component {
    CROPLINE_COMPONENT(Counter, engine::Component)
public:
    int count = 0;
    float weight = 1.0f;
    std::string label;
    void Add(int n) { count += n; }
    void Tick() { ++count; }
    // These strings are what the benchmarks use: "Add" in CallMethod, "Tick" in SendMessage and
    // Invoke, and the field names in the scene text. A name changed here must change there too.
    static void Bind(engine::TypeBuilder<Counter>& t) {
        t.Field("count", &Counter::count)
            .Field("weight", &Counter::weight)
            .Field("label", &Counter::label)
            .Method("Add", &Counter::Add)
            .Method("Tick", &Counter::Tick);
    }
};
CROPLINE_REGISTER_COMPONENT(Counter)

void MethodCallByName(benchmark::State& state) {
    engine::World world;
    Counter* c = world.ActiveScene().CreateObject("O")->AddComponent<Counter>();
    // Built once outside the loop, so making the argument is not part of the measured call.
    engine::Value arg(1);
    for (auto _ : state) {
        c->CallMethod("Add", arg);
    }
    benchmark::DoNotOptimize(c->count);
}
BENCHMARK(MethodCallByName);

// The time reported is for one whole message to an object with ten components, not for one
// component.
void MessageToTenComponents(benchmark::State& state) {
    engine::World world;
    engine::SceneObject* o = world.ActiveScene().CreateObject("GameController");
    for (int i = 0; i < 10; ++i) {
        o->AddComponent<Counter>();
    }
    for (auto _ : state) {
        o->SendMessage("Tick");
    }
}
BENCHMARK(MessageToTenComponents);

// A frame with 10,000 delayed calls waiting, none of them due.
void FrameWithPendingDelayedCalls(benchmark::State& state) {
    // Game time is shared by the whole process, so it is reset to keep earlier benchmarks from
    // affecting this one.
    engine::Time::Reset();
    engine::World world;
    auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Counter* c = world.ActiveScene().CreateObject("T")->AddComponent<Counter>();
        // Due times run from 1,000,000 to 1,009,999 seconds. At a sixtieth of a second per frame
        // it would take some 60 million frames to reach the first. Floats of this size are 0.0625
        // apart, so the due times stay distinct.
        c->Invoke("Tick", 1e6f + static_cast<float>(i));
    }
    for (auto _ : state) {
        world.Frame(1.0f / 60);
    }
}
BENCHMARK(FrameWithPendingDelayedCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 delayed calls that all fall due in one frame.
void TenThousandDueCalls(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    std::vector<Counter*> counters;
    for (int i = 0; i < 10000; ++i) {
        counters.push_back(world.ActiveScene().CreateObject("T")->AddComponent<Counter>());
    }
    for (auto _ : state) {
        // A frame uses up the calls that fall due, so they are set again each round with the clock
        // stopped; only the frame is timed.
        state.PauseTiming();
        for (Counter* c : counters) {
            c->Invoke("Tick", 0.0f);
        }
        state.ResumeTiming();
        world.Frame(1.0f / 60);
    }
}
BENCHMARK(TenThousandDueCalls)->Unit(benchmark::kMicrosecond);

// Makes the JSON text of a scene with 10,000 objects, each carrying one Counter with all three
// fields set, so the read and build benchmarks work on the same content.
std::string BigSceneText() {
    std::ostringstream f;
    f << "{\"objects\": [";
    for (int i = 0; i < 10000; ++i) {
        // The comma goes before each object except the first, because JSON allows none after the
        // last. Positions fill a grid of 100 by 100: object 1234 stands at x 34, z 12.
        f << (i ? "," : "") << "{\"name\": \"Crop " << i << "\", \"tag\": \"Crop\", \"position\": ["
          << i % 100 << ", 0, " << i / 100
          << "], \"components\": [{\"type\": \"Counter\", \"fields\": {\"count\": " << i
          << ", \"weight\": 0.5, \"label\": \"wheat\"}}]}";
    }
    f << "]}";
    return f.str();
}

// The parts of a load: reading the text into a plan, and building objects from it.
void ReadTenThousandObjectSpec(benchmark::State& state) {
    std::string text = BigSceneText();
    engine::World world;
    for (auto _ : state) {
        // A new plan each round keeps objects from piling up across reads. Creating and destroying
        // it is part of the measured time.
        engine::SceneSpec plan;
        engine::ContentError error;
        engine::ContentReader::ReadScene(text, "Big.json", plan, error);
        benchmark::DoNotOptimize(plan.objects.size());
    }
}
BENCHMARK(ReadTenThousandObjectSpec)->Unit(benchmark::kMillisecond);

void BuildTenThousandObjects(benchmark::State& state) {
    std::string text = BigSceneText();
    engine::World world;
    engine::SceneSpec plan;
    engine::ContentError error;
    // Read once outside the loop and handed to each builder, so the timing covers building without
    // parsing.
    engine::ContentReader::ReadScene(text, "Big.json", plan, error);
    for (auto _ : state) {
        engine::SceneBuilder builder(plan, "Big");
        builder.BuildAll();
        // The clock is stopped while the finished scene is taken out and destroyed, so freeing
        // 10,000 objects does not count as building them.
        state.PauseTiming();
        auto scene = builder.TakeScene();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildTenThousandObjects)->Unit(benchmark::kMillisecond);

void LoadTenThousandObjectScene(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // The process id in the name keeps two runs at the same time from sharing a folder.
    auto dir =
        std::filesystem::temp_directory_path() / ("cropline-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first load reads it.
    std::ofstream(dir / "scenes" / "Big.json") << BigSceneText();
    engine::ContentPaths::SetOverride(dir);
    engine::World world;
    for (auto _ : state) {
        engine::SceneManager::LoadNow("Big");
    }
    // Reported beside the time, so a scene of the wrong size shows up in the results.
    state.counters["objects"] = static_cast<double>(world.ActiveScene().ObjectCount());
    // The override is reset before the folder is deleted, so nothing later in the process looks
    // for content there.
    engine::ContentPaths::SetOverride({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadTenThousandObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
