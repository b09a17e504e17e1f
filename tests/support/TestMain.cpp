#include <gtest/gtest.h>

#include "engine/core/Log.h"

// Tests read the log capture; echoing every line to stderr only buries failures.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetEcho(false);
    return RUN_ALL_TESTS();
}
