#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where the game's packaged content is read from: an explicit folder (--content), else
// the installed data folder next to the binary (../share/cropline/content), else the
// source tree's content/ the build was made from.
class ContentPaths {
public:
    static void SetOverride(std::filesystem::path root);
    static std::filesystem::path Root();
    // A scene's file: scenes/NAME.json, or NAME.json in a folder of scenes/ (the app
    // framework's screens are in scenes/framework/), the name matched with its case. The
    // content check refuses two names of one folder that differ only by case (they would be
    // one file on a case-blind disk) and one name in two folders.
    static std::filesystem::path Scene(const std::string& name);
    // Every scene file, sorted: scenes/*.json, then scenes/FOLDER/*.json.
    static std::vector<std::filesystem::path> SceneFiles();
    static std::filesystem::path Template(const std::string& name);
    static std::filesystem::path Asset(const std::string& name);
    static std::filesystem::path TextFolder();
    static std::filesystem::path BuildList();
    // A name from content may only lead below its folder: not empty, not absolute, no "..".
    static bool IsRelativeName(const std::string& name);
};

}  // namespace engine
