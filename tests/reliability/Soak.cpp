// Soak: plays the farm's levels again and again in one process, as a long session does, and
// checks that nothing accumulates between rounds: resident memory stays within 5% of what
// it was after the first round, the scenes hold as many objects and the world as many
// pending calls and routines as then, and no error line is logged.
//
// usage: cropline_soak [ROUNDS=10] [LEVELS=0-29] [SEED=1]
// Prints one line per round and exits 0 when every round kept to those bounds, 1 otherwise.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "game/autoplay/LevelList.h"
#include "game/autoplay/Pilot.h"

namespace {

struct Figures {
    double residentMb = 0;   // after handing the allocator's free pages back
    double untrimmedMb = 0;  // as the round left it
    double heapInUseMb = 0;  // bytes the program holds from the allocator
    std::size_t logLines = 0;
    std::size_t objects = 0;
    std::size_t pendingCalls = 0;
    std::size_t routines = 0;
    std::size_t errors = 0;
    int completed = 0;
};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double HeapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

// Error lines the game writes on purpose in a healthy session; they are counted apart and
// do not fail a round. Each entry is the whole text and why it is expected.
struct ExpectedError {
    const char* text;
    const char* why;
};
constexpr ExpectedError kExpectedErrors[] = {
    {"Showing Ad In Gameplay !!!",
     "the gameplay ad countdown reports each ad it shows as an error line, by design"},
    {"No File Found At Persistance Storage... Trying To Save Assets File To Storage",
     "a fresh data folder has no stored ad schedule yet; the first start copies the packaged "
     "one and says so as an error line"},
};

bool IsExpectedError(const std::string& text) {
    for (const ExpectedError& e : kExpectedErrors) {
        if (text == e.text) {
            return true;
        }
    }
    return false;
}

// The error lines logged since the last call, with the first few distinct texts; the log's
// capture is then emptied, so that it does not count as memory the game keeps.
// Expected ones (above) are counted in `expected`, the rest returned.
std::size_t TakeErrorLines(std::vector<std::string>& examples, std::size_t& expected,
                           std::size_t& lines) {
    std::size_t n = 0;
    expected = 0;
    lines = engine::Log::Captured().size();
    for (const engine::LogLine& line : engine::Log::Captured()) {
        if (line.level != engine::LogLevel::Error) {
            continue;
        }
        if (IsExpectedError(line.text)) {
            ++expected;
            continue;
        }
        ++n;
        if (examples.size() < 5 &&
            std::find(examples.begin(), examples.end(), line.text) == examples.end()) {
            examples.push_back(line.text);
        }
    }
    engine::Log::ClearCapture();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const std::string levels = argc > 2 ? argv[2] : "0-29";
    const std::string seed = argc > 3 ? argv[3] : "1";
    char pattern[] = "/tmp/cropline-soak-XXXXXX";
    if (rounds < 2 || mkdtemp(pattern) == nullptr) {
        std::fprintf(stderr, "cropline_soak: needs at least 2 rounds and a temporary folder\n");
        return 2;
    }
    const std::filesystem::path data = pattern;

    std::vector<std::string> args = {"cropline", "--headless", "--autoplay", levels,
                                     "--seed",   seed,         "--data-dir", data.string()};
    std::vector<char*> argvCopy;
    for (std::string& a : args) {
        argvCopy.push_back(a.data());
    }
    app::Options options;
    std::string error;
    if (!app::ParseOptions(static_cast<int>(argvCopy.size()), argvCopy.data(), options, error)) {
        std::fprintf(stderr, "cropline_soak: %s\n", error.c_str());
        return 2;
    }
    options.scene = "GamePlay";
    int status = 0;
    {
        app::GameHost host(options);
        engine::Log::SetEcho(false);
        if (!host.Boot()) {
            std::fprintf(stderr, "cropline_soak: the game does not start\n");
            return 1;
        }
        const float dt = host.FixedFrameTime();
        std::vector<Figures> figures;
        for (int round = 0; round < rounds; ++round) {
            game::autoplay::Pilot::Settings settings;
            settings.levels = options.autoplayLevels;
            settings.scene = options.scene;
            game::autoplay::Pilot pilot(settings);
            int completed = 0;
            pilot.SetPrinter([&](const std::string& line) {
                completed += line.find(" yes ") != std::string::npos ? 1 : 0;
            });
            while (!pilot.Finished()) {
                pilot.BeforeFrame(dt);
                host.Frame(dt);
            }
            engine::World& world = host.World();
            Figures f;
            std::vector<std::string> examples;
            std::size_t expectedErrors = 0;
            f.errors = TakeErrorLines(examples, expectedErrors, f.logLines);
            // Free pages the allocator keeps for reuse are not memory the game holds: give
            // them back before measuring, so that the bound sees growth, not high water.
            f.untrimmedMb = ResidentMb();
            malloc_trim(0);
            f.residentMb = ResidentMb();
            f.heapInUseMb = HeapInUseMb();
            f.objects = world.ActiveScene().ObjectCount() + world.PersistentScene().ObjectCount();
            f.pendingCalls = world.Calls().PendingCount();
            f.routines = world.Routines().RunningCount();
            f.completed = completed;
            figures.push_back(f);
            std::printf(
                "round %2d: %d/%zu levels completed, resident %.1f MB (%.1f before trim), "
                "heap in use %.1f MB, objects %zu, pending calls %zu, routines %zu, "
                "log lines %zu, error lines %zu (+%zu expected)\n",
                round + 1, completed, settings.levels.size(), f.residentMb, f.untrimmedMb,
                f.heapInUseMb, f.objects, f.pendingCalls, f.routines, f.logLines, f.errors,
                expectedErrors);
            std::fflush(stdout);

            if (f.errors > 0) {
                std::printf("  FAIL: %zu error lines were logged in this round, among them:\n",
                            f.errors);
                for (const std::string& text : examples) {
                    std::printf("    %s\n", text.c_str());
                }
                status = 1;
            }
            if (round > 0) {
                const Figures& base = figures.front();
                if (f.residentMb > base.residentMb * 1.05) {
                    std::printf("  FAIL: resident memory grew from %.1f MB to %.1f MB\n",
                                base.residentMb, f.residentMb);
                    status = 1;
                }
                if (f.objects > base.objects || f.pendingCalls > base.pendingCalls ||
                    f.routines > base.routines) {
                    std::printf("  FAIL: objects, pending calls or routines grew since round 1\n");
                    status = 1;
                }
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
