#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/DeveloperMode.h"
#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowOptions.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/platform/net/NetworkReachability.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/ScheduleLint.h"
#include "game/autoplay/Pilot.h"
#include "game/checks/ContentFileCheck.h"
#include "game/checks/FarmContentCheck.h"
#include "game/ui/StyleAuthoring.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/PersistentStorage.h"
#endif

namespace {

// Every packaged file, each read as the game reads it; every problem is listed (file and
// what is wrong), then exit 1 when there is one.
int CheckContent() {
    engine::World world;  // building scenes copies templates through the world
    std::vector<engine::ContentError> problems;
    std::size_t files = 0;
    engine::CheckContent(problems, &files);
    game::ContentFileCheck::Run(problems, files);
    // The farm's own needs: references, the guidance catalogue, reachable level targets.
    std::string farmError;
    if (engine::SceneManager::SceneExists("GamePlay") &&
        !game::FarmContentCheck::CheckContentScene("GamePlay", farmError)) {
        problems.push_back({farmError, "", ""});
    }
    for (const engine::ContentError& problem : problems) {
        const std::string text = problem.message.empty() ? problem.file : problem.ToText();
        std::fprintf(stderr, "content error: %s\n", text.c_str());
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "content: %zu problem%s in %zu files under %s\n", problems.size(),
                     problems.size() == 1 ? "" : "s", files, engine::ContentPaths::Root().c_str());
        return 1;
    }
    std::printf("content ok: %zu files under %s\n", files, engine::ContentPaths::Root().c_str());
    return 0;
}

// The game in its window (or offscreen), with the ad overlay as the player's view of ads.
int RunWindowed(const app::Options& options, app::GameHost& host) {
    engine::WindowOptions window;
    window.offscreen = options.offscreen;
    window.width = options.width;
    window.height = options.height;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    if (options.offscreen || !options.screenshot.empty()) {
        window.fixedFrameTime = host.FixedFrameTime();  // screenshots repeat exactly
    }
    // On the heap, and captured by address: in a browser the loop outlives this frame.
    auto overlay = std::make_unique<engine::AdOverlay>();
    engine::AdMediationSdk::Instance().SetPresenter(overlay.get());
    app::GameHost* game = &host;
    int result = engine::RunWindowed(window, [game](float realDelta) {
        game->Frame(realDelta);
        return true;
    });
    engine::AdMediationSdk::Instance().SetPresenter(nullptr);
    return result;
}

// The pilot in the window: it plays while a person watches, then the window closes.
int RunAutoplayWindowed(const app::Options& options, app::GameHost& host,
                        game::autoplay::Pilot& pilot) {
    pilot.SetPrinter([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    pilot.SetErrorPrinter([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    });
    engine::WindowOptions window;
    window.offscreen = options.offscreen;
    window.width = options.width;
    window.height = options.height;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    if (options.offscreen) {
        window.fixedFrameTime = host.FixedFrameTime();  // a picture of frame N repeats
    }
    const auto start = std::chrono::steady_clock::now();
    engine::RunWindowed(window, [p = &pilot, h = &host](float realDelta) {
        p->BeforeFrame(realDelta);
        h->Frame(realDelta);
        return !p->Finished();
    });
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", pilot.Report().Summary(wall).c_str());
    return pilot.Report().ExitCode();
}

// A temporary saved game for an autoplay run, so the pilot's coins and unlocks never
// reach the player's own; removed when the run ends.
struct TemporaryDataDir {
    // Stays empty if the folder could not be made. Both main and the destructor test for that.
    std::filesystem::path path;
    TemporaryDataDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cropline-autoplay-XXXXXX").string();
        // mkdtemp replaces the six X characters in place with a unique ending and creates the
        // folder, so it needs the string's writable buffer. It returns null on failure.
        if (char* made = mkdtemp(pattern.data())) {
            path = made;
        }
    }
    ~TemporaryDataDir() {
        if (!path.empty()) {
            // Taking an error code keeps a failed removal from throwing a filesystem error out of
            // the destructor.
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "cropline: %s\n\n%s", error.c_str(), app::Usage());
#ifdef __EMSCRIPTEN__
        // The page's only arguments come from its address (?autoplay=...).
        engine::web::BrowserPage::ShowError("The address's ?autoplay= is refused: " + error +
                                            ". Nothing was started.");
#endif
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (!options.lintSchedule.empty()) {
        return game::LintSchedule(options.lintSchedule, std::cout);
    }
    if (options.authorStyles || options.checkContent) {
        // Both read the content folder as a whole: without one they would find nothing to
        // do and report success.
        if (!options.contentDir.empty()) {
            engine::ContentPaths::SetOverride(options.contentDir);
        }
        std::error_code ec;
        if (!std::filesystem::is_directory(engine::ContentPaths::Root(), ec)) {
            std::fprintf(stderr, "cropline: the content folder %s does not exist\n",
                         engine::ContentPaths::Root().c_str());
            return 2;
        }
    }
    if (options.authorStyles) {
        return game::RunStyleAuthoring(options.authorStylesScenes);
    }
    if (options.checkContent) {
        return CheckContent();
    }
    if (options.offline) {
        engine::NetworkReachability::SetForcedOffline(true);
    }
    engine::DeveloperMode::SetEnabled(options.developer);
    std::unique_ptr<TemporaryDataDir> autoplayData;
    std::unique_ptr<game::autoplay::Pilot> pilot;
    if (options.autoplay) {
        game::autoplay::Pilot::Settings settings;
        settings.levels = options.autoplayLevels;
        settings.human = options.autoplayHuman;
        settings.humanTiming.reactionMin = std::max(0.05f, options.autoplayReaction - 0.1f);
        settings.humanTiming.reactionMax = options.autoplayReaction + 0.1f;
        settings.humanTiming.steerNoise = options.autoplayNoise;
        settings.seed = options.seed;
        if (options.scene.empty()) {
            options.scene = "GamePlay";
        }
        settings.scene = options.scene;
        if (options.dataDir.empty()) {
            autoplayData = std::make_unique<TemporaryDataDir>();
            if (autoplayData->path.empty()) {
                std::fprintf(stderr, "cropline: cannot make a temporary data folder\n");
                return 1;
            }
            options.dataDir = autoplayData->path.string();
        }
        pilot = std::make_unique<game::autoplay::Pilot>(settings);
        std::string why;
        if (!options.autoplayGuidance.empty() &&
            !pilot->RecordGuidance(options.autoplayGuidance, why)) {
            std::fprintf(stderr, "cropline: --autoplay-guidance %s\n", why.c_str());
            return 1;
        }
    }
    if (!options.headless && !options.offscreen) {
        // Found out before anything loads: without a display the run would go on unseen.
        std::string why;
        if (!engine::Window::DisplayAvailable(why)) {
            std::fprintf(stderr,
                         "cropline: no display found (%s).\n"
                         "Run with --headless to play without a window (make run does this by "
                         "itself), or with --offscreen to draw without a display.\n",
                         why.c_str());
            return 1;
        }
    }
#ifdef __EMSCRIPTEN__
    // The page's folders: the packed content and the IndexedDB-backed data folder, which
    // is written back after every store commit.
    if (options.contentDir.empty()) {
        options.contentDir = "/content";
    }
    if (options.dataDir.empty()) {
        options.dataDir = engine::web::PersistentStorage::Folder();
    }
    engine::web::PersistentStorage::Install();
#endif
    // On the heap: in a browser the main loop runs on after main() has given up its stack.
    auto hostOwner = std::make_unique<app::GameHost>(options);
    app::GameHost& host = *hostOwner;
    if (!host.Boot()) {
        return 1;
    }
    if (options.quality >= 0) {
        engine::QualitySettings::SetQualityLevel(options.quality);
    }
    engine::FrameStatsOverlay::Enable(options.frameStats);
    // The developer's figures go to the output when the window closes.
    struct PrintFrameStats {
        bool on;
        ~PrintFrameStats() {
            if (on) {
                std::printf("%s", engine::FrameStatsOverlay::Summary().c_str());
            }
        }
    } printFrameStats{options.frameStats && !options.headless};
    if (pilot) {
        // The report is the output: the game's own debug lines would bury it.
        engine::Log::SetEcho(false);
        return options.headless ? host.RunAutoplay(*pilot)
                                : RunAutoplayWindowed(options, host, *pilot);
    }
    if (!options.script.empty()) {
        return host.RunScript();
    }
    if (options.headless) {
        return host.RunHeadless();
    }
    return RunWindowed(options, host);
}
