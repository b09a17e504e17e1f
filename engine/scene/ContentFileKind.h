#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One kind of packaged file for the content check: the folder under the content root that
// holds them (searched with its sub-folders), the extensions that mark them (lower case,
// with the dot), and the check, which reads one file with the loader the game itself uses
// and says what is wrong. `name` is the file's resource name: its path under the folder,
// without the extension, with '/' between folders.
struct ContentFileKind {
    std::string folder;
    std::vector<std::string> extensions;
    std::function<bool(const std::filesystem::path& file, const std::string& name,
                       std::string& why)>
        check;
};

}  // namespace engine
