// Frame times of a farm-like scene under the real renderer, drawn offscreen at 1280×720
// (SDL's offscreen driver; Mesa's llvmpipe here): the demo farm plus an extra field and a
// windbreak of trees, for at least 2,000 crop plants and 50,000 triangles in the scene. A frame is
// the whole world frame (input, particles, drawing) and waiting for the GPU to finish it, as
// showing it would. Counters: p50 / p99 frame time (ms), the share of the run's time spent in
// frames slower than 16.7 ms, draw calls and triangles drawn per frame (all passes: shadow, map,
// screen), crop plants and triangles in the scene, and the CPU time of all threads per frame (the
// rasteriser's worker threads included), which says how much work a frame is when the machine is
// shared and wall times wander. Per pass (prepare, shadow, map camera, scene, sky, UI, present):
// the drawing thread's CPU ms per frame (cpu_*) and, where the driver has timer queries, the
// GPU ms (gpu_*); main_thread_cpu_ms is the drawing thread's CPU for the whole frame, and
// rss_mb / anon_mb the process's resident and anonymous memory at the end (run one level per
// process, with --benchmark_filter, for per-level memory).
//
// BM_CropCurve draws the same scene at Low with fields of 22², 40², 80² and 120² plants
// (about 1k, 2k, 7k and 15k crops) to show how the frame grows with the crop count.
// BM_CropHarvest is the 40² field at Low while a header cuts it: every frame four more
// plants hide, row by row, as a harvester's pass would (cut_per_frame, slot_writes and
// rebuilds say how the merged crops followed).
//
// CROPLINE_BENCH_WINDOWED=1 opens a real window instead (run under xvfb-run), as a player's
// desktop would; the swap then shows the picture and its cost counts in "present".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/ImageData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassTimer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kFrames = 600;  // ten seconds at 60 frames a second

double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The extra field: side × side wheat plants (40 × 40 by default), static like the demo's
// crops; larger fields grow towards the camera's far side.
int AddField(engine::World& world, int side, std::vector<engine::SceneObject*>* plants) {
    engine::SceneObject* field = world.ActiveScene().CreateObject("BenchField");
    field->GetTransform().SetPosition({-2, 0, -20});
    int n = 0;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            engine::SceneObject* p = world.ActiveScene().CreateObject("Crop", field);
            p->SetTag("Crop");
            p->SetLayer(9);  // the demo's crop layer, which the map camera leaves out
            p->GetTransform().SetLocalPosition(
                {static_cast<float>(c) * 0.9f, 0.55f, static_cast<float>(r) * 0.9f});
            p->GetTransform().SetLocalEulerAngles(
                {0, static_cast<float>((r * 37 + c * 11) % 90), 0});
            auto* m = p->AddComponent<engine::MeshRenderer>();
            m->shape = engine::MeshShape::Cross;
            m->size = {1.17f, 1.1f, 1.17f};
            m->material = engine::AssetRef<engine::Material>("Builtin/LitCutout");
            m->texture = engine::AssetRef<engine::Texture>("Wheat");
            m->isStatic = true;
            if (plants) {
                plants->push_back(p);
            }
            ++n;
        }
    }
    return n;
}

// A row of trees along the fields' far side.
void AddWindbreak(engine::World& world) {
    engine::SceneObject* row = world.ActiveScene().CreateObject("Windbreak");
    auto part = [&](engine::SceneObject* parent, engine::Vector3 at, engine::MeshShape shape,
                    engine::Vector3 size, const char* texture, int segments) {
        engine::SceneObject* o = world.ActiveScene().CreateObject("Part", parent);
        o->GetTransform().SetLocalPosition(at);
        auto* m = o->AddComponent<engine::MeshRenderer>();
        m->shape = shape;
        m->size = size;
        m->segments = segments;
        m->material = engine::AssetRef<engine::Material>("Builtin/Lit");
        m->texture = engine::AssetRef<engine::Texture>(texture);
        m->isStatic = true;
    };
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject* tree = world.ActiveScene().CreateObject("Tree", row);
        tree->GetTransform().SetPosition(
            {-40.0f + static_cast<float>(i) * 2.6f, 0, 46.0f + static_cast<float>(i % 3)});
        part(tree, {0, 1.5f, 0}, engine::MeshShape::Cylinder, {0.45f, 3, 0.45f}, "Bark", 12);
        part(tree, {0, 4.2f, 0}, engine::MeshShape::Sphere, {3.4f, 3.0f, 3.4f}, "Leaves", 24);
        part(tree, {0.3f, 5.4f, 0.2f}, engine::MeshShape::Sphere, {2.2f, 2.0f, 2.2f}, "Leaves", 16);
    }
}

std::size_t SceneTriangles(const engine::SceneObject& o) {
    std::size_t n = 0;
    for (auto* m : o.GetComponents<engine::MeshRenderer>()) {
        if (auto mesh = m->GetMesh()) {
            n += mesh->TriangleCount();
        }
    }
    for (const auto& c : o.Children()) {
        n += SceneTriangles(*c);
    }
    return n;
}

int CountCrops(const engine::SceneObject& o) {
    int n = o.CompareTag("Crop") ? 1 : 0;
    for (const auto& c : o.Children()) {
        n += CountCrops(*c);
    }
    return n;
}

void RunFarm(benchmark::State& state, int level, int fieldSide, int cutPerFrame = 0) {
    engine::Window window;
    engine::WindowOptions o;
    const char* windowed = std::getenv("CROPLINE_BENCH_WINDOWED");
    o.offscreen = !(windowed && std::string(windowed) == "1");
    o.width = 1280;
    o.height = 720;
    std::string error;
    if (!window.Open(o, error)) {
        state.SkipWithError(("no offscreen window: " + error).c_str());
        return;
    }
    engine::Time::Reset();
    engine::QualitySettings::SetQualityLevel(level);
    engine::RenderSystem renderer;
    engine::InputSystem input;
    auto world = std::make_unique<engine::World>();
    world->AddSystem(input);
    world->AddSystem(renderer);
    engine::ContentError contentError;
    // CROPLINE_BENCH_SCENE=GamePlay measures the farm the levels are played on instead, as
    // it starts (the farmer on foot by the parked machines), without the extra field.
    const char* sceneName = std::getenv("CROPLINE_BENCH_SCENE");
    const std::string scene = sceneName && *sceneName ? sceneName : "FarmDemo";
    if (!engine::SceneManager::LoadNow(scene, &contentError)) {
        state.SkipWithError(contentError.ToText().c_str());
        return;
    }
    std::vector<engine::SceneObject*> plants;
    if (scene == "FarmDemo") {
        AddField(*world, fieldSide, &plants);
        AddWindbreak(*world);
    }
    int crops = CountCrops(world->ActiveScene().Root());
    std::size_t sceneTriangles = SceneTriangles(world->ActiveScene().Root());
    // CROPLINE_BENCH_FULL_DETAIL=1 draws every batch with its full meshes, for comparing.
    const char* full = std::getenv("CROPLINE_BENCH_FULL_DETAIL");
    const bool fullDetail = full && std::string(full) == "1";
    renderer.SetFarMeshes(!fullDetail);
    renderer.SetGpuTiming(true);
    for (int i = 0; i < 30; ++i) {  // batches built, textures uploaded, caches warm
        world->Frame(1.0f / 60.0f);
        renderer.Finish();
    }
    // CROPLINE_BENCH_SHOTS=folder writes the screen of each level there, to look at.
    if (const char* dir = std::getenv("CROPLINE_BENCH_SHOTS")) {
        engine::ImageData shot;
        std::string shotError;
        if (renderer.ReadScreen(shot)) {
            shot.WritePng(std::string(dir) + "/farm-" + engine::QualitySettings::Current().name +
                              (fullDetail ? "-full" : "") + ".png",
                          shotError);
        }
    }
    std::vector<double> times;
    times.reserve(kFrames);
    std::array<double, engine::kRenderPassCount> cpuPass{}, gpuPass{};
    int gpuFrames = 0;
    double mainCpu = 0;
    std::size_t cut = 0;
    int rebuilds = 0, slotWrites = 0;
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const double m0 = ThreadCpuMs();
        for (int i = 0; i < cutPerFrame && cut < plants.size(); ++i) {
            plants[cut++]->SetActive(false);
        }
        world->Frame(1.0f / 60.0f);
        renderer.Finish();
        const double s0 = ThreadCpuMs();
        window.Swap();
        const double s1 = ThreadCpuMs();
        renderer.AddPresentTime(s1 - s0);
        mainCpu += s1 - m0;
        const engine::PassTimes& pt = renderer.LastPassTimes();
        for (int p = 0; p < engine::kRenderPassCount; ++p) {
            cpuPass[static_cast<std::size_t>(p)] += pt.cpuMs[static_cast<std::size_t>(p)];
            gpuPass[static_cast<std::size_t>(p)] +=
                pt.gpuValid ? pt.gpuMs[static_cast<std::size_t>(p)] : 0.0;
        }
        gpuFrames += pt.gpuValid ? 1 : 0;
        rebuilds += renderer.LastFrameStats().batchRebuilds;
        slotWrites += renderer.LastFrameStats().batchSlotWrites;
        auto t1 = std::chrono::steady_clock::now();
        double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const double cpuPerFrame =
        (ProcessCpuMs() - cpuStart) / static_cast<double>(std::max<std::size_t>(1, times.size()));
    const auto& stats = renderer.LastFrameStats();
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0, slow = 0;
    for (double t : times) {
        total += t;
        if (t > 1000.0 / 60.0) {
            slow += t;
        }
    }
    auto pct = [&](double p) {
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
    };
    state.counters["p50_ms"] = pct(0.50);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["slow_share_pct"] = total > 0 ? 100.0 * slow / total : 0.0;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["far_batch_draws"] = stats.farBatchDraws;
    state.counters["shadow_triangles"] = static_cast<double>(stats.shadowTriangles);
    state.counters["crops"] = crops;
    state.counters["cut_per_frame"] = cutPerFrame;
    state.counters["rebuilds"] = rebuilds;
    state.counters["slot_writes"] = slotWrites;
    state.counters["scene_triangles"] = static_cast<double>(sceneTriangles);
    state.counters["all_threads_cpu_ms"] = cpuPerFrame;
    const double frames = static_cast<double>(std::max<std::size_t>(1, times.size()));
    state.counters["main_thread_cpu_ms"] = mainCpu / frames;
    double renderCpu = 0;
    for (int p = 0; p < engine::kRenderPassCount; ++p) {
        const auto pass = static_cast<engine::RenderPass>(p);
        if (pass == engine::RenderPass::Overlay) {
            continue;
        }
        std::string name = engine::RenderPassName(pass);
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters["cpu_" + name + "_ms"] = cpuPass[static_cast<std::size_t>(p)] / frames;
        if (pass != engine::RenderPass::Present) {
            renderCpu += cpuPass[static_cast<std::size_t>(p)] / frames;
        }
        if (gpuFrames > 0) {
            state.counters["gpu_" + name + "_ms"] =
                gpuPass[static_cast<std::size_t>(p)] / static_cast<double>(gpuFrames);
        }
    }
    state.counters["render_cpu_ms"] = renderCpu;  // every pass but the swap
    state.counters["rss_mb"] = engine::FrameStatsOverlay::ProcessMemoryMb("Rss");
    state.counters["anon_mb"] = engine::FrameStatsOverlay::ProcessMemoryMb("Anonymous");
    state.SetLabel(engine::QualitySettings::Current().name + " on " + renderer.DeviceName());
    world->RemoveSystem(renderer);
    world->RemoveSystem(input);
    world.reset();
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kDefaultLevel);
}
void BM_FarmFrame(benchmark::State& state) {
    RunFarm(state, static_cast<int>(state.range(0)), 40);
}
BENCHMARK(BM_FarmFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CropCurve(benchmark::State& state) {
    RunFarm(state, 0, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CropCurve)
    ->Arg(22)
    ->Arg(40)
    ->Arg(80)
    ->Arg(120)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CropHarvest(benchmark::State& state) {
    RunFarm(state, 0, 40, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CropHarvest)->Arg(4)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
