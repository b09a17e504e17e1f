/*
 * Checks that external programs are really started only while a desktop session object exists, and
 * are merely recorded otherwise. A small touch command leaves a marker file as proof of the start.
 */
#include "engine/platform/desktop/ExternalProgram.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/desktop/DesktopSessionSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ExternalProgramTest, StartsProgramsOnlyWhileADesktopSessionRuns) {
    ExternalProgram::ClearHistory();
    // The process id keeps test runs going on at the same time from sharing a marker.
    const fs::path marker =
        fs::temp_directory_path() / ("cropline-started-" + std::to_string(getpid()));
    fs::remove(marker);
    std::string error;
    const std::vector<std::string> touch = {"touch", marker.string()};

    ASSERT_FALSE(ExternalProgram::Launching());  // headless: recorded only
    EXPECT_EQ(ExternalProgram::Run(touch, error), ExternalProgram::Outcome::Recorded);
    {
        // Launching is on for the life of this object and off again when the block ends.
        DesktopSessionSystem session;
        EXPECT_TRUE(ExternalProgram::Launching());
        EXPECT_EQ(ExternalProgram::Run(touch, error), ExternalProgram::Outcome::Started) << error;
        EXPECT_EQ(ExternalProgram::Run({"no-such-program-cropline"}, error),
                  ExternalProgram::Outcome::NotStarted);
        EXPECT_NE(error.find("no-such-program-cropline cannot be started"), std::string::npos)
            << error;
    }
    EXPECT_FALSE(ExternalProgram::Launching());
    // The program runs beside the test, so wait up to 5 s, 500 times 10 ms.
    for (int i = 0; i < 500 && !fs::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(fs::exists(marker));
    fs::remove(marker);
    // All three attempts are kept, whether recorded, started or failed.
    ASSERT_EQ(ExternalProgram::History().size(), 3u);
    EXPECT_EQ(ExternalProgram::History()[0], touch);
    ExternalProgram::ClearHistory();
}

}  // namespace
}  // namespace engine
