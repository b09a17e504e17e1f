#include "engine/io/ContentPaths.h"

#include <fstream>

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

// A scene is found at the top of scenes/ or in one of its folders; the list of scene files
// has the top ones first, then each folder's, each part sorted.
TEST(ContentPathsTest, ScenesAreFoundInTheirFolderOrOneBelow) {
    const auto root = std::filesystem::temp_directory_path() / "cropline-content-paths-test";
    std::filesystem::remove_all(root);
    for (const char* file : {"scenes/Menu.json", "scenes/Farm.json", "scenes/framework/Store.json",
                             "scenes/framework/Gameplay.json"}) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "{}";
    }
    ContentPaths::SetOverride(root);
    EXPECT_EQ(ContentPaths::Scene("Menu"), root / "scenes/Menu.json");
    EXPECT_EQ(ContentPaths::Scene("Gameplay"), root / "scenes/framework/Gameplay.json");
    EXPECT_EQ(ContentPaths::Scene("Missing"), root / "scenes/Missing.json");
    const std::vector<std::filesystem::path> expected = {
        root / "scenes/Farm.json", root / "scenes/Menu.json",
        root / "scenes/framework/Gameplay.json", root / "scenes/framework/Store.json"};
    EXPECT_EQ(ContentPaths::SceneFiles(), expected);
    ContentPaths::SetOverride({});
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
