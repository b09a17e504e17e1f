/*
 * Runs small text scripts against a game world and checks both outcomes: a passing script leaves
 * no failure text, a failing one names its line and what was found. In the fixture tests a script
 * is parsed into commands, and a runner executes them, stepping the world through a callback. The
 * last test starts the built game binary as a child process instead and judges it by exit code and
 * printed text. The clock and the input state are static, so the tests reset them around their
 * use.
 */
#include "engine/script/ScriptRunner.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "support/HookRecorder.h"
#include "support/TestSettings.h"

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        world.AddSystem(manager);
    }
    // Runs a script text; "" when it passed, else the failure message.
    std::string Run(const std::string& text) {
        std::vector<engine::ScriptCommand> commands;
        engine::ScriptParseError error;
        // A text that does not parse runs no command at all. The "parse:" prefix is added here,
        // which sets a syntax error apart from a failed command, whose message begins with the
        // script name.
        if (!engine::ParseScript(text, commands, error)) {
            return "parse:" + std::to_string(error.line) + ": " + error.message;
        }
        engine::ScriptRunner runner([this] { world.Frame(1.0f / 60); }, 1.0f / 60);
        return runner.Run(commands, "test.script") ? "" : runner.Failure();
    }
    testsupport::FixtureContent content;
    engine::World world;
    engine::SceneManager manager;
};

TEST_F(ScriptRunnerTest, DrivesTheGameAndChecksWhatItFinds) {
    // Lines run from top to bottom in one world, so each check sees what the earlier ones left.
    // The counter on /Field is 4 after Add 4 and 9 after the press, so pressing /GameController
    // must add 5 there.
    std::string result = Run(R"(
# a level of the farm
load Farm
expect-scene Farm
expect-text /GameController "Harvest the wheat"
expect-field /GameController Recorder.crop Cotton
expect-field /GameController Recorder.offset (1,2,3)
expect-active /Field/Marker false
expect-active /Field true
call /Field Recorder.Add 4
expect-field /Field Recorder.counter 4
press /GameController
expect-field /Field Recorder.counter 9
expect-field /GameController Recorder.presses 1
call /GameController SetLabel "two words"
expect-field /GameController Recorder.label "two words"
set-float EffectsVolume -12.5
expect-float EffectsVolume -12.5
set-string UserName "Farmer Joe"
expect-string UserName "Farmer Joe"
expect-key Nothing absent
axis Horizontal 0.5
echo "moving"
expect-log "moving"
expect-log-contains "mov"
expect-no-log "stopped"
wait 0.5
frames 3
load Town
expect-active /Market true
)");
    EXPECT_EQ(result, "");
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0.5f);
    // The axis set by the script outlives the run, as the check above relies on, so it is cleared
    // for later tests. EXPECT does not return on failure, so this line is reached either way.
    engine::Input::Reset();
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"load Farm\nexpect-text /GameController \"Plough\"",
         "test.script:2: expect-text /GameController \"Plough\"\n  found Harvest the wheat"},
        {"load Farm\nexpect-active /Field/Marker true",
         "test.script:2: expect-active /Field/Marker true\n  the object is hidden"},
        {"set-int LevelNo 2\nexpect-int LevelNo 3",
         "test.script:2: expect-int LevelNo 3\n  found 2"},
        {"load Farm\ncall /Field Count 3",
         "test.script:2: call /Field Count 3\n  Recorder.Count takes none, not int"},
        {"load Farm\npress /Nowhere", "test.script:2: press /Nowhere\n  no object at /Nowhere"},
        {"load Farm\npress /Field/Marker",
         "test.script:2: press /Field/Marker\n  no button or toggle at /Field/Marker"},
        {"load Atlantis", "test.script:1: load Atlantis\n  no scene \"Atlantis\""},
        {"expect-log \"never written\"",
         "test.script:1: expect-log \"never written\"\n  no such log line"},
        {"frobnicate", "parse:1: unknown command \"frobnicate\""},
        {"set-int LevelNo", "parse:1: usage: set-int KEY VALUE"},
        {"echo \"unclosed", "parse:1: a quoted text is not closed"},
    };
    // The cases share one world, so those that need an object load Farm first.
    for (const Case& c : cases) {
        std::string result = Run(c.script);
        // Only the expected length is compared, so a message may go on with more detail. A script
        // that wrongly passes gives "", which still differs.
        EXPECT_EQ(result.substr(0, std::string(c.failure).size()), c.failure) << c.script;
    }
}

// The game binary itself: a passing script exits 0, a failing one exits 1 naming the line.
int RunBinary(const std::string& script, std::string& output) {
    std::string cmd = std::string(CROPLINE_CROPLINE_BINARY) + " --headless --data-dir " +
                      ::testing::TempDir() + "cropline-script --fresh-data --script " + script +
                      " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    // Reads to the end of the output before closing the pipe. A line longer than 511 characters
    // arrives in pieces, which the append joins again.
    while (p && fgets(buf.data(), buf.size(), p)) {
        output += buf.data();
    }
    int status = p ? pclose(p) : -1;
    // A child ended by a signal, or one that could not be started, gives -1 and so matches neither
    // expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScriptedRun, GameBinaryPassesAndFailsWithTheExpectedMessage) {
    std::string fixtures = CROPLINE_TEST_FIXTURES;
    std::string out;
    EXPECT_EQ(RunBinary(fixtures + "/scripts/passes.script", out), 0) << out;
    // RunBinary appends, so the first script's output has to go before the second run.
    out.clear();
    EXPECT_EQ(RunBinary(fixtures + "/scripts/fails.script", out), 1) << out;
    EXPECT_NE(out.find("SCRIPT FAILED " + fixtures +
                       "/scripts/fails.script:6: expect-int LevelNo 4\n  found 3"),
              std::string::npos)
        << out;
}

}  // namespace
