#include <cstdio>
#include <iostream>
#include <string>

#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/ContentCheck.h"
#include "game/ZEKTAds/ScheduleLint.h"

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
    if (options.checkContent) {
        return CheckContent(options);
    }
    if (!options.headless) {
        // The windowed build arrives with the renderer; until then a run is headless.
        std::fprintf(stderr, "cropline: this build has no window yet; running headless\n");
        options.headless = true;
    }
    app::GameHost host(options);
    if (!host.Boot()) {
        return 1;
    }
    if (!options.script.empty()) {
        return host.RunScript();
    }
    return host.RunHeadless();
}
