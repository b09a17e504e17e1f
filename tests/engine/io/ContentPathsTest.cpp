#include "engine/io/ContentPaths.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Names from content files lead below their folder and nowhere else.
TEST(ContentPathsTest, OnlyNamesBelowTheFolderAreAccepted) {
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {{"Wheat.png", true},        {"Effects/Clicks/Tap.wav", true},
                          {"a/./b.png", true},        {"", false},
                          {"/etc/passwd", false},     {"../secret.png", false},
                          {"Effects/../../x", false}, {"Effects/..", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ContentPaths::IsRelativeName(c.name), c.accepted) << c.name;
    }
}

}  // namespace
}  // namespace engine
