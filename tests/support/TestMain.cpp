#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"

// Every test process gets a temporary folder of its own: CTest runs the cases of one
// fixture in parallel processes, and fixed names under /tmp would collide.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::error_code ec;
    const char* base = std::getenv("TMPDIR");
    std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") /
                                ("cropline-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir, ec);
    if (!ec) {
        ::setenv("TMPDIR", dir.c_str(), 1);
        ::setenv("TEST_TMPDIR", (dir.string() + "/").c_str(), 1);
    }
    // Tests read the log capture; echoing every line to stderr only buries failures.
    engine::Log::SetEcho(false);
    int result = RUN_ALL_TESTS();
    if (!ec) {
        std::filesystem::remove_all(dir, ec);
    }
    return result;
}
