/*
 * Checks when the update prompt appears, at two levels. The first test runs the built game six
 * times as a separate process on one data folder and relies on a script's exit code for each
 * launch. The second runs two watchers inside a test world and checks that a due prompt is placed
 * once, by the first of them.
 */
#include "game/dialogues/UpdateDialogueWatcher.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/dialogues/UpdateDialogueHandler.h"

namespace game {
namespace {

using namespace adstest;

const std::string kFixture = std::string(CROPLINE_TEST_FIXTURES) + "/ads/update-launches";

// One launch of the game on the fixture content (installed 1.4, live 1.5, skip count 2):
// the exit code of the script, with everything it printed in `output`.
int Launch(const fs::path& data, bool fresh, const std::string& script, std::string& output) {
    // The command goes through a shell without quoting, so the paths must not contain spaces.
    // Error output is merged in, so that a failing launch can be explained from output.
    const std::string cmd = std::string(CROPLINE_CROPLINE_BINARY) + " --headless --content " +
                            kFixture + " --data-dir " + data.string() +
                            (fresh ? " --fresh-data" : "") + " --script " + kFixture + "/scripts/" +
                            script + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    // Reads to the end before closing the pipe. Lines longer than the buffer arrive in pieces and
    // are joined again in output.
    while (p && fgets(buf.data(), buf.size(), p)) {
        output += buf.data();
    }
    // The result is a wait status, not an exit code: on Linux exit code 3 arrives as 768 and is
    // unpacked below. A pipe that could not be opened gives -1, as does a process that did not
    // exit normally.
    const int status = p ? pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Launches 1 and 2 hold the prompt back, 3 shows it, 4 and 5 hold it, 6 shows it: the real
// game, run six times on one data folder.
TEST(UpdateDialogueLaunches, AnOlderVersionSeesThePromptOnEveryThirdLaunch) {
    // The process ID keeps test runs going on at the same time out of each other's data.
    const fs::path data =
        fs::temp_directory_path() / ("cropline-update-launches-" + std::to_string(getpid()));
    for (int launch = 1; launch <= 6; ++launch) {
        std::string output;
        const char* script = launch % 3 == 0 ? "shown.script" : "held.script";
        // Only launch 1 clears the data; the later ones must find the count left by those before
        // them.
        EXPECT_EQ(Launch(data, launch == 1, script, output), 0) << "launch " << launch << ":\n"
                                                                << output;
    }
    fs::remove_all(data);
}

class UpdateDialogueWatcherTest : public AdsTest {};

TEST_F(UpdateDialogueWatcherTest, TheFirstWatcherPlacesADuePromptOnceAndLaterOnesNothing) {
    engine::Scene templates("templates");
    engine::SceneObject* dialogue = templates.CreateObject("UpdateDialogue");
    dialogue->AddComponent<UpdateDialogueHandler>();
    UpdateDialogueWatcher* watchers[2];
    for (UpdateDialogueWatcher*& w : watchers) {
        w = world.ActiveScene().CreateObject("Watcher")->AddComponent<UpdateDialogueWatcher>();
        w->UpdateDialogue = dialogue->Handle();
    }
    Run(1.0);  // nothing due: nothing placed
    EXPECT_EQ(watchers[0]->UpdateDialogueInstance.Get(), nullptr);
    // Raised after the watchers have already been running, so they have to look at the flag
    // repeatedly and not just at their start.
    AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
    Run(1.0);
    EXPECT_FALSE(AdInitializer::WillShowUpdateDialogueOnMainMenu);
    EXPECT_NE(watchers[0]->UpdateDialogueInstance.Get(), nullptr);
    EXPECT_EQ(watchers[1]->UpdateDialogueInstance.Get(), nullptr);
    int placed = 0;
    for (const auto& child : world.ActiveScene().Root().Children()) {
        placed += child->Name() == "UpdateDialogue";
    }
    EXPECT_EQ(placed, 1);
}

}  // namespace
}  // namespace game
