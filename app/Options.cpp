/*
 * Turns the command line into an Options value, or into one error sentence that names a flag.
 * ParseOptions walks argv once from left to right: a flag that needs a value takes the next
 * argument, numbers go through FlagNumber, and a size is split by ParseSize into two such numbers.
 * Rules that join several flags wait until the walk is over, so the order of the flags does not
 * matter to them. A flag left out keeps the default set in the struct. On failure the Options may
 * already be partly filled, so callers should use them only after a true result.
 */
#include "app/Options.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "game/autoplay/LevelList.h"

namespace app {

// The text is a string literal, so the pointer stays valid for the whole run and must not be
// freed. Nothing ties it to ParseOptions: a new flag, default or range has to be written in both
// places.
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
           "  --autoplay-human        with --autoplay: play with a person's timing (reaction\n"
           "                          0.4-0.6 s, keys for throttle and brake, steering that\n"
           "                          wanders, no frame-exact presses), seeded by --seed\n"
           "  --autoplay-reaction S   human mode's mean reaction time (0.1-2 s; implies\n"
           "                          --autoplay-human), drawn from S-0.1 .. S+0.1\n"
           "  --autoplay-noise N      human mode's steering wander (0-1; implies\n"
           "                          --autoplay-human)\n"
           "  --offline               act as if there were no network connection\n"
           "  --frame-stats           developer figures: per-pass render times, CPU and memory\n"
           "                          on screen, printed when the run ends\n"
           "  --quality N             draw at quality level N (0 Low, 1 Medium, 2 High) this run\n"
           "  --size WxH              window, offscreen or headless screen size in pixels\n"
           "                          (default 1280x720)\n"
           "  --developer             show the developer screens (ad tests, ad debugger,\n"
           "                          the framework's template screens) on the main menu\n"
           "  --check-content         read every packaged file (scenes, templates, assets,\n"
           "                          fonts, textures, sounds, schedules, brands) as the game\n"
           "                          does, list each problem, then exit (1 on a problem)\n"
           "  --lint-schedule FILE    check an ad schedule file and list its problems\n"
           "  --author-styles [NAME...]  apply the UI styles to scenes (or template:NAME) and\n"
           "                          write them back; no names: every file with a style applier\n"
           "  --help                  this text\n";
}

namespace {

// The one reading of every numeric flag's value: the whole text is a plain decimal number
// (no spaces, no hexadecimal, no "inf" or "nan", no sign on whole numbers), its value is
// finite and representable, and it lies in [min, max]. `what` says what the flag needs
// ("a frame rate from 1 to 1000"); the error repeats it with the text given.
template <typename T>
bool FlagNumber(const std::string& flag, const char* text, T min, T max, const char* what, T& out,
                std::string& error) {
    const std::string_view s(text);
    T value{};
    // Every later test is joined to this one with &&, so an empty text never reaches front() or
    // back(), which need at least one character.
    bool ok = !s.empty();
    if constexpr (std::is_floating_point_v<T>) {
        // Decimal digits, one sign, a point and an exponent only: strtod alone would also
        // take spaces, hexadecimal, "inf" and "nan" (and not every C++ library has a
        // floating-point from_chars).
        ok = ok && s.find_first_not_of("0123456789.eE+-") == std::string_view::npos &&
             s.front() != '+' && std::isdigit(static_cast<unsigned char>(s.back()));
        // strtod reports a value out of range through errno but does not clear it on success, so
        // an error left by an earlier call would otherwise refuse a good number.
        errno = 0;
        char* end = nullptr;
        const double d = ok ? std::strtod(text, &end) : 0.0;
        // The end pointer must be at the end of the whole text: "1-2" has only permitted
        // characters, but strtod stops after the 1, so it is refused. A text such as 1e999 fails
        // on errno.
        ok = ok && end == text + s.size() && errno == 0 && std::isfinite(d);
        // The range is checked after narrowing to T, which keeps the limits themselves usable. As
        // a float, "0.1" equals the limit 0.1f exactly; as a double it is slightly smaller than
        // 0.1f and would be refused.
        value = static_cast<T>(d);
        ok = ok && std::isfinite(value);
    } else {
        // from_chars skips no spaces and stops at the first character that does not fit, so
        // "60fps" yields 60 with characters left over and is refused by the end test. A number too
        // large for T comes back as an error code and does not wrap round.
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        ok = ok && ec == std::errc() && end == s.data() + s.size();
    }
    // Both limits are included. Negative numbers for a signed T are turned away here, since the
    // whole-number limits in this file start at 0 or above.
    ok = ok && value >= min && value <= max;
    if (!ok) {
        error = flag + " needs " + what + ", not \"" + std::string(s) + "\"";
        return false;
    }
    // Written only on success, so a refused value leaves the caller's default as it was.
    out = value;
    return true;
}

// "844x390": two whole numbers of pixels, each read as every numeric flag is.
bool ParseSize(const std::string& flag, const char* text, int& width, int& height,
               std::string& error) {
    const std::string s(text);
    // Splits at the first small x. "844x390" gives "844" and "390"; "844x390x2" leaves "390x2" as
    // the height, which FlagNumber refuses, and a missing side becomes an empty text, refused as
    // well.
    const std::size_t x = s.find('x');
    const char* what = "WIDTHxHEIGHT, each a whole number of pixels from 160 to 8192";
    if (x == std::string::npos) {
        error = flag + " needs " + std::string(what) + ", not \"" + s + "\"";
        return false;
    }
    const std::string w = s.substr(0, x), h = s.substr(x + 1);
    int wide = 0, high = 0;
    if (!FlagNumber(flag, w.c_str(), 160, 8192, what, wide, error) ||
        !FlagNumber(flag, h.c_str(), 160, 8192, what, high, error)) {
        // Replaces the message from FlagNumber, which quotes just the failing half, with one that
        // quotes the whole size as it was typed.
        error = flag + " needs " + std::string(what) + ", not \"" + s + "\"";
        return false;
    }
    // Both sides are stored together once both are good, so a bad height never leaves a new width
    // beside the old height.
    width = wide;
    height = high;
    return true;
}

}  // namespace

// Starts at 1 because argv[0] is the program's name. When a flag is repeated, the later plain
// value replaces the earlier one. The walk does not stop at --help, so an unknown flag after it
// still makes the parse fail.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Captures i by reference and moves it on, so the loop does not read the value again as a
        // flag. The next argument is taken even when it begins with a dash: "--frames -1"
        // therefore reaches FlagNumber and is answered with the permitted range.
        auto value = [&](const char*& out) -> bool {
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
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
            // 0 is a real limit here, meaning no frames in a headless run; the default of -1
            // stands for no limit and cannot be typed. The limits, like those of the other numeric
            // flags, must have the same type as the field, because all three decide the one T.
            if (!FlagNumber(flag, v, 0, 1000000000, "a whole number of frames from 0 to 1000000000",
                            o.frames, error))
                return false;
        } else if (flag == "--seconds") {
            if (!value(v))
                return false;
            // As with frames, 0 is a limit and the negative default means none.
            if (!FlagNumber(flag, v, 0.0, 1e9, "a number of seconds from 0 to 1e9", o.seconds,
                            error))
                return false;
        } else if (flag == "--fps") {
            if (!value(v))
                return false;
            // The lower limit of 1 also protects GameHost::FixedFrameTime, which divides by this
            // number: 60 gives steps of about 0.0167 seconds, 1000 gives 0.001.
            if (!FlagNumber(flag, v, 1, 1000, "a whole frame rate from 1 to 1000", o.fps, error))
                return false;
        } else if (flag == "--seed") {
            if (!value(v))
                return false;
            // The whole unsigned 64-bit range is permitted, so the range test refuses nothing and
            // from_chars alone catches a seed that is too large.
            if (!FlagNumber(flag, v, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
                            "a whole number from 0 to 18446744073709551615", o.seed, error))
                return false;
            // Lets GameHost::Boot tell a typed seed of 0 from no seed, for which it uses the
            // clock.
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
            // The list has its own reader and its own reason for refusing; the flag's name is put
            // in front here. The autoplay switch is set only once the list has been read.
            if (!game::autoplay::LevelList::Parse(v, o.autoplayLevels, why)) {
                error = "--autoplay: " + why;
                return false;
            }
            o.autoplay = true;
        } else if (flag == "--autoplay-guidance") {
            if (!value(v))
                return false;
            o.autoplayGuidance = v;
        } else if (flag == "--autoplay-human") {
            o.autoplayHuman = true;
        } else if (flag == "--autoplay-reaction") {
            if (!value(v))
                return false;
            if (!FlagNumber(flag, v, 0.1f, 2.0f, "a reaction time in seconds from 0.1 to 2",
                            o.autoplayReaction, error))
                return false;
            // A reaction time has a meaning only in human mode, so giving one turns the mode on.
            // It then falls under the same check after the loop as --autoplay-human itself.
            o.autoplayHuman = true;
        } else if (flag == "--autoplay-noise") {
            if (!value(v))
                return false;
            if (!FlagNumber(flag, v, 0.0f, 1.0f, "a steering noise from 0 to 1", o.autoplayNoise,
                            error))
                return false;
            o.autoplayHuman = true;
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--developer") {
            o.developer = true;
        } else if (flag == "--size") {
            if (!value(v))
                return false;
            if (!ParseSize(flag, v, o.width, o.height, error))
                return false;
        } else if (flag == "--frame-stats") {
            o.frameStats = true;
        } else if (flag == "--quality") {
            if (!value(v))
                return false;
            // Level 0 is a real choice; the default of -1 is how the program knows to leave the
            // quality setting alone.
            if (!FlagNumber(flag, v, 0, 2, "a quality level: 0 (Low), 1 (Medium) or 2 (High)",
                            o.quality, error))
                return false;
        } else if (flag == "--author-styles") {
            o.authorStyles = true;
            // Takes every argument up to the next one that begins with a dash, possibly none. It
            // leaves i on the last name taken, so the loop's own step goes to the next flag. A
            // name beginning with a dash cannot be given, and repeating the flag adds to the list.
            while (i + 1 < argc && argv[i + 1][0] != '-') {
                o.authorStylesScenes.emplace_back(argv[++i]);
            }
        } else if (flag == "--lint-schedule") {
            if (!value(v))
                return false;
            o.lintSchedule = v;
        } else {
            // Stray words end up here too: an argument that no flag has taken is treated as an
            // unknown option.
            error = "unknown option " + flag;
            return false;
        }
    }
    // Checked after the loop, so --autoplay may stand before or after the flags that depend on it.
    if (!o.autoplayGuidance.empty() && !o.autoplay) {
        error = "--autoplay-guidance needs --autoplay";
        return false;
    }
    // Also reached through --autoplay-reaction and --autoplay-noise, so the message can name
    // --autoplay-human when the user typed one of those.
    if (o.autoplayHuman && !o.autoplay) {
        error = "--autoplay-human needs --autoplay";
        return false;
    }
    // A mistyped folder is reported here, before anything is loaded from it. The error_code forms
    // keep a failed lookup from throwing; exists is asked only to choose between the two messages.
    if (!o.contentDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.contentDir, ec)) {
            error = "--content " + o.contentDir + ": " +
                    (std::filesystem::exists(o.contentDir, ec) ? "not a folder" : "no such folder");
            return false;
        }
    }
    // A script runs at fixed frames without a window, so it implies --headless. Setting it here
    // means later code needs to test only the one switch when it decides about a display or sound.
    if (!o.script.empty()) {
        o.headless = true;
    }
    return true;
}

}  // namespace app
