#include <cstdio>
#include <iostream>
#include <string>

#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/WindowOptions.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/scene/ContentCheck.h"
#include "game/ZEKTAds/ScheduleLint.h"
#include "game/ui/StyleAuthoring.h"

namespace {

int CheckContent(const app::Options& options) {
    if (!options.contentDir.empty()) {
        engine::ContentPaths::SetOverride(options.contentDir);
    }
    engine::World world;  // building scenes copies templates through the world
    engine::ContentError error;
    std::size_t files = 0;
    if (!engine::CheckContent(error, &files)) {
        std::fprintf(stderr, "content error: %s\n", error.ToText().c_str());
        return 1;
    }
    std::printf("content ok: %zu files under %s\n", files, engine::ContentPaths::Root().c_str());
    return 0;
}

// The game in its window (or offscreen), with the ad overlay as the player's view of ads.
int RunWindowed(const app::Options& options, app::GameHost& host) {
    engine::WindowOptions window;
    window.offscreen = options.offscreen;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    if (options.offscreen || !options.screenshot.empty()) {
        window.fixedFrameTime = host.FixedFrameTime();  // screenshots repeat exactly
    }
    engine::AdOverlay overlay;
    engine::AdMediationSdk::Instance().SetPresenter(&overlay);
    int result = engine::RunWindowed(window, [&](float realDelta) {
        host.Frame(realDelta);
        return true;
    });
    engine::AdMediationSdk::Instance().SetPresenter(nullptr);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "cropline: %s\n\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (!options.lintSchedule.empty()) {
        return game::LintSchedule(options.lintSchedule, std::cout);
    }
    if (options.authorStyles) {
        if (!options.contentDir.empty()) {
            engine::ContentPaths::SetOverride(options.contentDir);
        }
        return game::RunStyleAuthoring(options.authorStylesScenes);
    }
    if (options.checkContent) {
        return CheckContent(options);
    }
    app::GameHost host(options);
    if (!host.Boot()) {
        return 1;
    }
    if (!options.script.empty()) {
        return host.RunScript();
    }
    if (options.headless) {
        return host.RunHeadless();
    }
    return RunWindowed(options, host);
}
