#include "app/Options.h"

#include <cstdlib>
#include <cstring>

#include "game/autoplay/LevelList.h"

namespace app {

const char* Usage() {
    return "Usage: cropline [options]\n"
           "  (no options)            play the game in a window\n"
           "  --headless              run without a window, sound or drawing, at a fixed frame "
           "time\n"
           "  --offscreen             draw without a display (for screenshots and render tests)\n"
           "  --scene NAME            start in scene NAME instead of the first scene of the build\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of game time\n"
           "  --fps N                 headless frame rate (default 60)\n"
           "  --seed N                seed of the random source (headless runs repeat exactly)\n"
           "  --data-dir DIR          keep the saved game in DIR instead of the user data folder\n"
           "  --fresh-data            start with an empty saved game (removes DIR's saved files)\n"
           "  --content DIR           read content from DIR\n"
           "  --script FILE           run a scripted session (see docs/scripts.md); exit 1 on the\n"
           "                          first failed expectation\n"
           "  --screenshot FILE       write a PNG of the last frame (with --frames)\n"
           "  --autoplay LEVELS       the pilot plays levels of the farm (\"0\", \"0-29\",\n"
           "                          \"3,8,15\"): one line per level, then a summary; exit 1\n"
           "                          if any level is not completed (see docs/autoplay.md).\n"
           "                          With --headless it runs as fast as it can; --scene picks\n"
           "                          another farm scene; without --data-dir the saved game is\n"
           "                          a temporary one\n"
           "  --autoplay-guidance FILE  with --autoplay: write one line to FILE each time the\n"
           "                          objective, the shown arrows or the shown markers change\n"
           "  --offline               act as if there were no network connection\n"
           "  --frame-stats           developer figures: per-pass render times, CPU and memory\n"
           "                          on screen, printed when the run ends\n"
           "  --quality N             draw at quality level N (0 Low, 1 Medium, 2 High) this run\n"
           "  --check-content         validate every scene, template and asset, then exit\n"
           "  --lint-schedule FILE    check an ad schedule file and list its problems\n"
           "  --author-styles [NAME...]  apply the UI styles to scenes (or template:NAME) and\n"
           "                          write them back; no names: every file with a style applier\n"
           "  --help                  this text\n";
}

namespace {
bool Number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}
}  // namespace

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&](const char*& out) -> bool {
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        double d = 0;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--offscreen") {
            o.offscreen = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--check-content") {
            o.checkContent = true;
        } else if (flag == "--fresh-data") {
            o.freshData = true;
        } else if (flag == "--scene") {
            if (!value(v))
                return false;
            o.scene = v;
        } else if (flag == "--frames") {
            if (!value(v))
                return false;
            if (!Number(v, d) || d < 0 || d > 1e9 ||
                d != static_cast<double>(static_cast<int>(d))) {
                error = "--frames needs a whole number of frames";
                return false;
            }
            o.frames = static_cast<int>(d);
        } else if (flag == "--seconds") {
            if (!value(v))
                return false;
            if (!Number(v, d) || d < 0) {
                error = "--seconds needs a number of seconds";
                return false;
            }
            o.seconds = d;
        } else if (flag == "--fps") {
            if (!value(v))
                return false;
            if (!Number(v, d) || d < 1 || d > 1000) {
                error = "--fps needs a frame rate from 1 to 1000";
                return false;
            }
            o.fps = static_cast<int>(d);
        } else if (flag == "--seed") {
            if (!value(v))
                return false;
            char* end = nullptr;
            o.seed = std::strtoull(v, &end, 10);
            if (!end || *end != '\0' || *v == '\0' || *v == '-') {
                error = "--seed needs a whole number";
                return false;
            }
            o.seedGiven = true;
        } else if (flag == "--data-dir") {
            if (!value(v))
                return false;
            o.dataDir = v;
        } else if (flag == "--content") {
            if (!value(v))
                return false;
            o.contentDir = v;
        } else if (flag == "--script") {
            if (!value(v))
                return false;
            o.script = v;
        } else if (flag == "--screenshot") {
            if (!value(v))
                return false;
            o.screenshot = v;
        } else if (flag == "--autoplay") {
            if (!value(v))
                return false;
            std::string why;
            if (!game::autoplay::LevelList::Parse(v, o.autoplayLevels, why)) {
                error = "--autoplay: " + why;
                return false;
            }
            o.autoplay = true;
        } else if (flag == "--autoplay-guidance") {
            if (!value(v))
                return false;
            o.autoplayGuidance = v;
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--frame-stats") {
            o.frameStats = true;
        } else if (flag == "--quality") {
            if (!value(v))
                return false;
            if (!Number(v, d) || d < 0 || d > 2 || d != static_cast<int>(d)) {
                error = "--quality needs a level: 0 (Low), 1 (Medium) or 2 (High)";
                return false;
            }
            o.quality = static_cast<int>(d);
        } else if (flag == "--author-styles") {
            o.authorStyles = true;
            while (i + 1 < argc && argv[i + 1][0] != '-') {
                o.authorStylesScenes.emplace_back(argv[++i]);
            }
        } else if (flag == "--lint-schedule") {
            if (!value(v))
                return false;
            o.lintSchedule = v;
        } else {
            error = "unknown option " + flag;
            return false;
        }
    }
    if (!o.autoplayGuidance.empty() && !o.autoplay) {
        error = "--autoplay-guidance needs --autoplay";
        return false;
    }
    if (!o.script.empty()) {
        o.headless = true;
    }
    return true;
}

}  // namespace app
