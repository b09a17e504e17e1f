#include "app/Options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameRun.h"

namespace app {
namespace {

// Parses `args` as the command line after the program name.
bool Parse(std::vector<std::string> args, Options& o, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("cropline")};
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

using apptest::GameRun;

GameRun RunGame(const std::string& environment, const std::string& arguments) {
    return GameRun::Of(environment, arguments);
}

// Every numeric flag kind takes only a plain finite decimal number inside its range; the
// refusal names the flag and the text given.
TEST(OptionsTest, NumericFlagsRefuseWhatIsNotAFiniteNumberInRange) {
    const char* const refusedEverywhere[] = {"nan",   "NaN", "inf", "-inf", "infinity",
                                             "1e400", "",    " 5",  "5 ",   "5x",
                                             "0x10",  "--",  "+5",  "1,5"};
    for (const char* flag : {"--frames", "--seconds", "--fps", "--seed"}) {
        for (const char* value : refusedEverywhere) {
            Options o;
            std::string error;
            EXPECT_FALSE(Parse({flag, value}, o, error)) << flag << " \"" << value << "\"";
            EXPECT_NE(error.find(std::string(flag) + " needs "), std::string::npos) << error;
            EXPECT_NE(error.find("not \"" + std::string(value) + "\""), std::string::npos) << error;
        }
    }
    struct Case {
        const char* flag;
        const char* value;
    };
    const Case refused[] = {
        {"--frames", "-1"},         {"--frames", "1.5"},         {"--frames", "1e3"},
        {"--frames", "1000000001"}, {"--frames", "99999999999"}, {"--seconds", "-0.5"},
        {"--seconds", "1e10"},      {"--seconds", "1e-400"},     {"--fps", "0"},
        {"--fps", "1001"},          {"--fps", "59.94"},          {"--fps", "-60"},
        {"--seed", "-1"},           {"--seed", "1.0"},           {"--seed", "18446744073709551616"},
    };
    for (const Case& c : refused) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({c.flag, c.value}, o, error)) << c.flag << " " << c.value;
        EXPECT_NE(error.find(c.flag), std::string::npos) << error;
    }

    Options o;
    std::string error;
    ASSERT_TRUE(Parse(
        {"--frames", "0", "--seconds", "2.5e1", "--fps", "1000", "--seed", "18446744073709551615"},
        o, error))
        << error;
    EXPECT_EQ(o.frames, 0);
    EXPECT_DOUBLE_EQ(o.seconds, 25.0);
    EXPECT_EQ(o.fps, 1000);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.seedGiven);
    ASSERT_TRUE(
        Parse({"--frames", "1000000000", "--seconds", "0", "--fps", "1", "--seed", "0"}, o, error))
        << error;
    EXPECT_EQ(o.frames, 1000000000);
    EXPECT_EQ(o.fps, 1);
}

TEST(OptionsTest, ContentMustBeAFolder) {
    const std::string dir = ::testing::TempDir();
    const std::string file = dir + "not-a-folder";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--author-styles", "--content", dir + "missing"},
         "--content " + dir + "missing: no such folder"},
        {{"--check-content", "--content", dir + "missing"}, "no such folder"},
        {{"--content", file}, "--content " + file + ": not a folder"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    Options o;
    std::string error;
    EXPECT_TRUE(Parse({"--author-styles", "--content", dir}, o, error)) << error;
}

// The binary itself: a refused value is exit 2 before anything starts.
TEST(OptionsTest, TheGameExitsWithTwoOnARefusedValue) {
    const std::string data = "--data-dir " + ::testing::TempDir() + "refused-data";
    for (const char* args : {"--headless --fps nan --frames 3", "--headless --seconds inf",
                             "--headless --frames 1e400", "--headless --seed -5",
                             "--author-styles --content /nonexistent/cropline-content"}) {
        const GameRun run = RunGame("timeout 60", std::string(args) + " " + data);
        EXPECT_EQ(run.code, 2) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("cropline: --"), std::string::npos) << run.output;
    }
}

// A windowed run (no --headless, no --offscreen) needs a display a person can see. Without
// one SDL falls back to its offscreen driver by itself, and CI names that driver in
// SDL_VIDEODRIVER: either way the game says so and ends at once instead of playing unseen.
TEST(OptionsTest, NoDisplayIsSaidAndTheRunEnds) {
    struct Case {
        const char* environment;
        const char* reason;
    };
    const Case cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
         "DISPLAY and WAYLAND_DISPLAY are not set; SDL found only its \"offscreen\" driver"},
        {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4711",
         "no display answers at DISPLAY=:4711"},
        {"env SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=offscreen picks a video driver"},
        {"env SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=dummy picks a video driver"},
        {"env SDL_VIDEODRIVER=no-such-driver", "the video system cannot start"},
    };
    const std::string data = "--data-dir " + ::testing::TempDir() + "no-display-data";
    for (const Case& c : cases) {
        // The timeout only keeps a regression from hanging the suite.
        const GameRun run = RunGame(std::string("timeout 60 ") + c.environment, data);
        EXPECT_EQ(run.code, 1) << c.environment << "\n" << run.output;
        EXPECT_NE(run.output.find("cropline: no display found ("), std::string::npos)
            << c.environment << "\n"
            << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Run with --headless"), std::string::npos) << run.output;
    }
}

// With no HOME, no XDG variables and an account without a home folder, the game refuses to
// pick a data folder instead of writing the saved game into the current folder. Becoming
// the account "nobody" (home /nonexistent) needs root.
TEST(OptionsTest, NoHomeAnywhereIsRefused) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs root and setpriv to run as an account without a home";
    }
    const std::string cwd = ::testing::TempDir() + "no-home-cwd";
    ASSERT_EQ(std::system(("mkdir -p " + cwd + " && chmod 777 " + cwd).c_str()), 0);
    const GameRun run =
        RunGame("cd " + cwd +
                    " && timeout 60 env -i PATH=/usr/bin:/bin setpriv --reuid=65534 "
                    "--regid=65534 --clear-groups",
                "--headless --frames 1");
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("No folder for the saved game: XDG_DATA_HOME and HOME are not set "
                              "to absolute paths and the account has no home folder; give one "
                              "with --data-dir DIR"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(std::system(("test -e " + cwd + "/prefs.sqlite").c_str()) == 0);
}

}  // namespace
}  // namespace app
