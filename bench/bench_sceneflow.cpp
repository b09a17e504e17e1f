// Scene flow timings: a switch through the loading scene to "GamePlay" split into its parts,
// the cold start of the game binary to its first frame, and how long after the start-up
// scene's designed waits the main menu shows its first frame.
//
// Frames of the switch benchmarks are simulated at 60 per second: each frame advances the
// clock by 1/60 s and its own CPU time is measured. A frame that takes longer than 1/60 s of
// CPU would stretch a real run, so real time is estimated as the sum over frames of the
// larger of the two. The cold start runs the release binary itself.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/platform/net/NetworkReachability.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AppLovinAdHander.h"
#include "game/ads/AppOpenAdStatus.h"
#include "game/sceneflow/ASyncSceneLoader.h"
#include "game/sceneflow/ZEKTApplication.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
// The designed waits of the loading screens: the start delay and the black fade from clear.
constexpr double kDelay = 1.0;
constexpr double kFade = 1.0 / 1.5;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The engine systems of a headless game, made as the game host makes them.
class Host {
public:
    Host() {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        engine::PreferenceStore::Close();
        // Each run starts as a fresh process would: no ad loaded or shown yet.
        engine::AdMediationSdk::Instance().Reset();
        game::AppLovinAdHander::ResetInstance();
        host_ = std::make_unique<engine::EngineHost>(false);
    }
    ~Host() {
        host_.reset();
        engine::Log::ClearCapture();
    }
    // One simulated frame; its CPU time in milliseconds.
    double Frame() {
        const auto start = Clock::now();
        host_->Frame(kFrame);
        return Ms(Clock::now() - start);
    }

private:
    std::unique_ptr<engine::EngineHost> host_;
};

// Real time of a simulated frame that took `cpuMs`.
double RealMs(double cpuMs) {
    return std::max(cpuMs, 1000.0 * kFrame);
}

// ZEKTApplication::LoadLevel("GamePlay") from a menu, to the first frame of "GamePlay".
// Parts: the direct switch to the loading scene, the start delay, the asynchronous build
// of "GamePlay" (to progress 0.9), the black fade, and the activation frame.
void LoadingSceneSwitchToGamePlay(benchmark::State& state) {
    double switchMs = 0, delayS = 0, loadS = 0, loadCpuMs = 0, fadeS = 0, activateMs = 0,
           totalS = 0;
    for (auto _ : state) {
        Host host;
        engine::Time::SetTimeScale(1e-7f);  // from a paused game
        game::ZEKTApplication::LoadLevel("GamePlay");
        switchMs = host.Frame();
        double real = RealMs(switchMs);
        int delayFrames = 0, loadFrames = 0, fadeFrames = 0;
        loadCpuMs = 0;
        for (int guard = 0; guard < 100000; ++guard) {
            auto* loader = engine::World::Current().FindObjectOfType<game::ASyncSceneLoader>();
            const bool begun = loader && loader->async;
            const bool loaded = begun && loader->GetLoadingProgress() >= 0.9f;
            const double cpu = host.Frame();
            real += RealMs(cpu);
            if (engine::SceneManager::ActiveSceneName() == "GamePlay") {
                activateMs = cpu;
                break;
            }
            if (!begun) {
                ++delayFrames;
            } else if (!loaded) {
                ++loadFrames;
                loadCpuMs += cpu;
            } else {
                ++fadeFrames;
            }
        }
        delayS = delayFrames * static_cast<double>(kFrame);
        loadS = loadFrames * static_cast<double>(kFrame);
        fadeS = fadeFrames * static_cast<double>(kFrame);
        totalS = real / 1000.0;
        state.SetIterationTime(totalS);
    }
    state.counters["switch_to_loading_ms"] = switchMs;
    state.counters["delay_s"] = delayS;
    state.counters["load_frames_s"] = loadS;
    state.counters["load_cpu_ms"] = loadCpuMs;
    state.counters["fade_s"] = fadeS;
    state.counters["activation_frame_ms"] = activateMs;
    state.counters["total_s"] = totalS;
    // Time beyond the designed delay + fade + the load itself (frame rounding).
    state.counters["over_design_ms"] = 1000.0 * (totalS - (kDelay + kFade + loadS));
}
BENCHMARK(LoadingSceneSwitchToGamePlay)->UseManualTime()->Iterations(5)->Unit(benchmark::kSecond);

// From the start-up scene's first frame to the first frame of "MainMenu", against the
// designed waits: offline (Arg 0) the menu loads at once through the loading scene (its start
// delay and fade); online (Arg 1) the start-up scene waits for the app-open ad, which the
// ad SDK loads in its designed time (initialise, then load), shows it, and loads the menu
// behind it. The ad's wait is reported apart; what is left beyond both is the overhead.
struct StartupRun {
    double totalS = 0;
    double adWaitS = 0;  // until the app-open ad is on screen; 0 when none showed
    bool adShown = false;
};

// One start in a child process, so that each begins with no ad state at all (the ad SDK
// and the app's ad services keep theirs for the process's life, as on a phone).
StartupRun StartupOnce(bool online) {
    int fds[2];
    StartupRun run;
    if (pipe(fds) != 0) {
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::NetworkReachability::SetForcedOffline(!online);
        StartupRun r;
        {
            Host host;
            engine::SceneManager::LoadNow("Startup");
            double real = 0;
            bool menu = false;
            for (int guard = 0; guard < 100000; ++guard) {
                real += RealMs(host.Frame());
                if (!r.adShown && game::AppLovinAdHander::Instance().appOpenStatus ==
                                      game::AppOpenAdStatus::Shown) {
                    r.adShown = true;
                    r.adWaitS = real / 1000.0;
                }
                if (menu) {
                    break;  // the menu's first frame has run
                }
                menu = engine::SceneManager::ActiveSceneName() == "MainMenu";
            }
            r.totalS = real / 1000.0;
        }
        const ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    if (pid > 0) {
        if (read(fds[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) {
            run = StartupRun{};
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return run;
}

void StartupToMainMenu(benchmark::State& state) {
    const bool online = state.range(0) == 1;
    StartupRun run;
    for (auto _ : state) {
        run = StartupOnce(online);
        if (run.totalS <= 0) {
            state.SkipWithError("the start-up run in a child process failed");
            return;
        }
        state.SetIterationTime(run.totalS);
    }
    state.counters["total_s"] = run.totalS;
    state.counters["app_open_ad_wait_s"] = run.adWaitS;
    state.counters["app_open_ad_shown"] = run.adShown ? 1 : 0;
    state.counters["after_designed_waits_ms"] =
        1000.0 * (run.totalS - run.adWaitS - kDelay - kFade);
    state.SetLabel(online ? "online, app-open ad loads" : "offline");
}
BENCHMARK(StartupToMainMenu)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

// The start-up scene's share of a cold start: building it and running its first frame. The
// first iteration pays for reading the fonts, later ones find them loaded.
void StartupSceneFirstFrame(benchmark::State& state) {
    double first = -1;
    for (auto _ : state) {
        Host host;
        const auto start = Clock::now();
        engine::SceneManager::LoadNow("Startup");
        host.Frame();
        const double ms = Ms(Clock::now() - start);
        if (first < 0) {
            first = ms;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["first_iteration_ms"] = first;
}
BENCHMARK(StartupSceneFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

std::filesystem::path GameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "cropline";
}

// Starts the game binary headless with a script that logs once the first frame has run;
// the wall time from the spawn to that line.
double ColdStartMs(const std::filesystem::path& script, const std::filesystem::path& data) {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string bin = GameBinary().string();
    const std::string dataDir = data.string();
    const std::string scriptFile = script.string();
    std::vector<const char*> argv = {bin.c_str(),        "--headless",   "--data-dir",
                                     dataDir.c_str(),    "--fresh-data", "--script",
                                     scriptFile.c_str(), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int rc = posix_spawn(&pid, bin.c_str(), &actions, nullptr,
                               const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    double ms = -1;
    if (rc == 0) {
        std::string seen;
        char buf[4096];
        ssize_t n = 0;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) {
            seen.append(buf, static_cast<std::size_t>(n));
            if (ms < 0 && seen.find("sceneflow-bench: first frame") != std::string::npos) {
                ms = Ms(Clock::now() - start);
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return ms;
}

void ColdStartToFirstFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cropline-bench-sceneflow-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "first-frame.script";
    std::ofstream(script) << "frames 1\necho \"sceneflow-bench: first frame\"\n";
    std::vector<double> runs;
    for (auto _ : state) {
        const double ms = ColdStartMs(script, dir / "data");
        if (ms < 0) {
            state.SkipWithError("the game binary did not report its first frame");
            break;
        }
        runs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::filesystem::remove_all(dir);
    if (!runs.empty()) {
        state.counters["first_run_ms"] = runs.front();
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_ms"] = sorted[sorted.size() / 2];
        state.counters["max_ms"] = sorted.back();
    }
}
BENCHMARK(ColdStartToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
