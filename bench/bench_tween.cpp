// 2,000 running tweens of every kind (move, scale, rotate, fade on a renderer, value
// tweens with callbacks), looping so they never end: the cost of one frame's advance.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {

using engine::Tween;
using engine::TweenOptions;

void BM_Advance2000Tweens(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World world;
    Tween::SetDeterministic(true, 1);
    // The callbacks hold this by reference, so it has to outlive the tweens that call them.
    float sink = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        engine::SceneObject* o = world.ActiveScene().CreateObject("T");
        TweenOptions opt;
        // Durations run from 0.5 s to 2.499 s, which spreads the loop ends over many frames
        // instead of bunching them in one.
        opt.time = 0.5f + 0.001f * static_cast<float>(i);
        opt.loop = (i % 2) ? engine::LoopType::pingPong : engine::LoopType::loop;
        opt.ease = static_cast<engine::EaseType>(i % engine::kEaseTypeCount);
        opt.onComplete = [&sink] { sink += 1.0f; };
        // Six is even, so the case number has the parity of i: move, rotate and value tweens use
        // loop, while scale, fade and shake use pingPong.
        switch (i % 6) {
            case 0:
                Tween::MoveTo(*o, {10, 0, 0}, opt);
                break;
            case 1:
                Tween::ScaleTo(*o, {2, 2, 2}, opt);
                break;
            case 2:
                Tween::RotateTo(*o, {0, 90, 0}, opt);
                break;
            case 3:
                o->AddComponent<engine::Image>();
                Tween::FadeTo(*o, 0.0f, opt);
                break;
            case 4:
                Tween::Value(*o, 0.0f, 1.0f, opt, [&sink](float v) { sink += v; });
                break;
            default:
                Tween::ShakeScale(*o, {0.2f, 0.2f, 0}, opt);
                break;
        }
    }
    for (auto _ : state) {
        Tween::Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["tweens"] = static_cast<double>(Tween::Count());
    // The count is read before this, while the tweens still run. Tweens are started and stopped
    // through static calls, so they are ended here while sink and the world's objects still exist.
    Tween::StopAll();
    Tween::Advance(0.0f, 0.0f);
}
BENCHMARK(BM_Advance2000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
