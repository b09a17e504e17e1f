/*
 * Starts the game from parsed options and then steps it without a window in one of three ways.
 * Boot has to succeed first: it applies the folder overrides, opens the store, makes host_ and
 * loads the first scene, and after that a frame is one call of Frame into host_. RunHeadless stops
 * at a limit or a quit, RunScript at the end of its commands and RunAutoplay when the pilot is
 * done. All three step by FixedFrameTime, so the length of a game frame does not depend on the
 * machine, and their results serve as process exit codes.
 */
#include "app/GameHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Time.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/DataFolders.h"
#include "engine/io/FileReader.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Font.h"
#include "game/autoplay/Pilot.h"

namespace app {

GameHost::GameHost(const Options& options) : options_(options) {}

GameHost::~GameHost() {
    // The order matters: left to itself, host_ would be destroyed after this body, when the store
    // is already closed. Resetting it first lets the engine systems go while the store is still
    // open.
    host_.reset();
    engine::PreferenceStore::Close();
}

bool GameHost::Boot() {
    engine::Time::Reset();
    // A separate seedGiven is needed because 0 is a valid seed. The clock counts whole seconds, so
    // two unseeded runs begun within the same second get the same seed.
    engine::Random::Seed(options_.seedGiven ? options_.seed
                                            : static_cast<std::uint64_t>(std::time(nullptr)));
    if (!options_.contentDir.empty()) {
        engine::ContentPaths::SetOverride(options_.contentDir);
    }
    if (!options_.dataDir.empty()) {
        engine::DataFolders::SetOverride(options_.dataDir);
    }
    // Every screen shows text: without a usable font the game stops here, saying so.
    if (std::string why; !engine::Font::DefaultUsable(why)) {
        engine::Log::Error(why);
        return false;
    }
    if (std::string why; !engine::DataFolders::Known(why)) {
        engine::Log::Error(why + "; give one with --data-dir DIR");
        return false;
    }
    // Has to come after the override, so that it empties the folder this run uses, and before
    // Open, so that the store does not start from the old files. A folder that does not exist yet
    // is not an error for remove_all.
    if (options_.freshData) {
        std::error_code ec;
        std::filesystem::remove_all(engine::DataFolders::UserDataDir(), ec);
    }
    engine::PreferenceStore::Open(engine::DataFolders::StoreFile());

    // Headless runs never open the sound device: on machines without one, probing it
    // costs a tenth of a second of start-up.
    engine::AudioSystem::SetDeviceEnabled(!options_.headless);
    if (options_.headless) {
        engine::Screen::Set(options_.width, options_.height);  // the nominal screen of the run
    }
    host_ = std::make_unique<engine::EngineHost>(!options_.headless);

    std::string first = options_.scene;
    // The build list is consulted only when no scene was named. An empty list ends the boot here,
    // since front() needs at least one entry.
    if (first.empty()) {
        engine::ContentError error;
        auto scenes = engine::SceneManager::BuildScenes(&error);
        if (scenes.empty()) {
            engine::Log::Error(error.ToText());
            return false;
        }
        first = scenes.front();
    }
    return engine::SceneManager::LoadNow(first);
}

void GameHost::Frame(float realDelta) {
    // Needs a Boot that got as far as making host_; before that the pointer is null.
    host_->Frame(realDelta);
}

int GameHost::RunHeadless() {
    const float dt = FixedFrameTime();
    const bool bounded = options_.frames >= 0 || options_.seconds >= 0;
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0;; ++frame) {
        // Both limits are tested before the frame, so --frames 0 runs none. With both given,
        // whichever is reached first ends the run.
        if (options_.frames >= 0 && frame >= options_.frames) {
            break;
        }
        // The small tolerance absorbs rounding in the summed frame times: with --seconds 1, a
        // clock at 0.9999999999 counts as there, where a plain comparison would run one more
        // frame.
        if (options_.seconds >= 0 && engine::Time::GameTime() >= options_.seconds - 1e-9) {
            break;
        }
        Frame(dt);
        if (engine::MainLoop::QuitRequested()) {
            break;  // the game's own quit (the main menu's exit dialogue)
        }
        if (!bounded) {
            // An open-ended headless run keeps to real time instead of spinning a core.
            next += std::chrono::microseconds(static_cast<long>(dt * 1e6f));
            // The deadline moves on from the last deadline, not from the present time, so a slow
            // frame is made up by shorter sleeps after it. At 60 frames a second each step is
            // 16666 microseconds; a deadline already past returns at once.
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

int GameHost::RunScript() {
    std::string text, why;
    if (!engine::FileReader::Read(options_.script, engine::FileReader::Kind::Script, text, why)) {
        std::fprintf(stderr, "%s: %s\n", options_.script.c_str(), why.c_str());
        // Exit code 2 means the script could not be run at all; 1 is kept for a script that ran
        // and failed.
        return 2;
    }
    std::vector<engine::ScriptCommand> commands;
    engine::ScriptParseError parseError;
    if (!engine::ParseScript(text, commands, parseError)) {
        std::fprintf(stderr, "%s:%d: %s\n", options_.script.c_str(), parseError.line,
                     parseError.message.c_str());
        return 2;
    }
    if (commands.empty()) {
        // A run that checks nothing must not be reported as passed.
        std::fprintf(stderr, "%s: holds no commands (only blank lines and comments)\n",
                     options_.script.c_str());
        return 2;
    }
    const float dt = FixedFrameTime();
    // The runner advances the game through this callback, one fixed step a call. It is a local
    // object, so the captured this outlives it.
    engine::ScriptRunner runner([this, dt] { Frame(dt); }, dt);
    if (!runner.Run(commands, options_.script)) {
        std::fprintf(stderr, "SCRIPT FAILED %s\n", runner.Failure().c_str());
        return 1;
    }
    std::fprintf(stderr, "script passed: %s (%zu commands)\n", options_.script.c_str(),
                 commands.size());
    return 0;
}

int GameHost::RunAutoplay(game::autoplay::Pilot& pilot) {
    const float dt = FixedFrameTime();
    pilot.SetPrinter([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Output to a pipe or file is normally buffered in blocks; flushing shows each line as
        // soon as it is printed.
        std::fflush(stdout);
    });
    pilot.SetErrorPrinter([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    });
    // On the heap, and everything captured by value: in a browser the steps run on after
    // this call has given up its stack.
    struct Run {
        std::vector<float> frameMs;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    };
    auto run = std::make_shared<Run>();
    // Plain pointers that own nothing: the caller must keep both the host and the pilot alive
    // until the last step has run. Only the Run record is shared between the two functions below.
    GameHost* host = this;
    game::autoplay::Pilot* p = &pilot;
    return engine::RunSteps(
        [host, p, run, dt] {
            // Returning false ends the stepping and leads to the summary. Testing first means that
            // a quit asked for during a frame still lets that frame finish and be timed.
            if (p->Finished() || engine::MainLoop::QuitRequested()) {
                return false;
            }
            const auto t0 = std::chrono::steady_clock::now();
            // The pilot acts before the game's frame and with the same dt. Its work lies inside
            // the measured span, so the printed frame times include it.
            p->BeforeFrame(dt);
            host->Frame(dt);
            const auto t1 = std::chrono::steady_clock::now();
            run->frameMs.push_back(std::chrono::duration<float, std::milli>(t1 - t0).count());
            return true;
        },
        [p, run] {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - run->start)
                    .count();
            std::printf("%s\n", p->Report().Summary(wall).c_str());
            std::vector<float>& frameMs = run->frameMs;
            // A run that ended before its first frame has no times, and back() on an empty list is
            // undefined.
            if (!frameMs.empty()) {
                std::sort(frameMs.begin(), frameMs.end());
                // Picks from the sorted times by rank, without interpolating. With 10 frames, 0.5
                // gives index 5, the sixth smallest, and 0.99 gives 9.9, cut to index 9, the
                // largest. The cap at size - 1 would matter for a q of 1.
                auto at = [&](double q) {
                    return static_cast<double>(frameMs[std::min(
                        frameMs.size() - 1,
                        static_cast<std::size_t>(q * static_cast<double>(frameMs.size())))]);
                };
                std::printf(
                    "autoplay frames: %zu, frame CPU p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                    frameMs.size(), at(0.5), at(0.99), static_cast<double>(frameMs.back()));
            }
            std::fflush(stdout);
            return p->Report().ExitCode();
        });
}

}  // namespace app
