#include "engine/scene/ContentCheck.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/ContentPaths.h"

namespace engine {
namespace {

// Scene files of one folder whose names differ only by case would be one file on a
// case-blind disk (phones' and browsers' storage), and one name in two folders would be
// ambiguous: the check refuses both; the same names in different folders are fine.
TEST(ContentCheckTest, SceneNamesMustNotCollide) {
    struct Case {
        const char* second;   // beside scenes/GamePlay.json
        const char* problem;  // "" when accepted
    };
    const Case cases[] = {
        {"scenes/Gameplay.json", "only by case"},
        {"scenes/framework/GamePlay.json", "a scene of this name is also"},
        {"scenes/framework/Gameplay.json", ""},
    };
    const auto root = std::filesystem::temp_directory_path() / "cropline-content-check-test";
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes/framework");
        std::ofstream(root / "build.json") << R"({"scenes": ["GamePlay"]})";
        std::ofstream(root / "scenes/GamePlay.json") << R"({"objects": []})";
        std::ofstream(root / c.second) << R"({"objects": []})";
        ContentPaths::SetOverride(root);
        std::vector<ContentError> problems;
        const bool ok = CheckContent(problems);
        ContentPaths::SetOverride({});
        std::string all;
        for (const ContentError& p : problems) {
            all += p.ToText() + "\n";
        }
        if (*c.problem == '\0') {
            EXPECT_TRUE(ok) << c.second << ": " << all;
            continue;
        }
        EXPECT_FALSE(ok) << c.second;
        EXPECT_NE(all.find(c.problem), std::string::npos) << all;
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
