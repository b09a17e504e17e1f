#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the game's packaged content is read from: an explicit folder (--content), else
// the installed data folder next to the binary (../share/cropline/content), else the
// source tree's content/ the build was made from.
class ContentPaths {
public:
    static void SetOverride(std::filesystem::path root);
    static std::filesystem::path Root();
    static std::filesystem::path Scene(const std::string& name);
    static std::filesystem::path Template(const std::string& name);
    static std::filesystem::path Asset(const std::string& name);
    static std::filesystem::path TextFolder();
    static std::filesystem::path BuildList();
    // A name from content may only lead below its folder: not empty, not absolute, no "..".
    static bool IsRelativeName(const std::string& name);
};

}  // namespace engine
