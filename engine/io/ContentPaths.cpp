/*
 * Resolves names of packaged content to paths under one root folder. Root() picks that folder, and
 * the other path functions build on it, so an override set before they are called redirects them
 * all. Scenes are looked up in a directory listing made afresh on each call, while the remaining
 * kinds are plain joins that do not check whether the file exists.
 */
#include "engine/io/ContentPaths.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {
std::filesystem::path& Override() {
    static std::filesystem::path p;
    return p;
}

// Empty when the link cannot be read, which makes Root() go straight to the source tree's folder.
std::filesystem::path Executable() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}
}  // namespace

void ContentPaths::SetOverride(std::filesystem::path root) {
    Override() = std::move(root);
}

std::filesystem::path ContentPaths::Root() {
    if (!Override().empty()) {
        return Override();
    }
    // Searched once and then kept for the process; the override is tested before it on each call,
    // so setting or clearing one still takes effect later. A binary at /usr/bin/game gives
    // /usr/share/cropline/content, used only if that is a directory.
    static const std::filesystem::path found = [] {
        std::error_code ec;
        std::filesystem::path exe = Executable();
        if (!exe.empty()) {
            auto installed = exe.parent_path().parent_path() / "share" / "cropline" / "content";
            if (std::filesystem::is_directory(installed, ec)) {
                return installed;
            }
        }
        return std::filesystem::path(CROPLINE_SOURCE_CONTENT_DIR);
    }();
    return found;
}

std::filesystem::path ContentPaths::Scene(const std::string& name) {
    // Matched against the folder listing, not opened by name: on a case-blind disk
    // "Gameplay.json" would open "GamePlay.json".
    const std::string file = name + ".json";
    // The first match wins, and SceneFiles() lists scenes/ before its subfolders, so a file
    // directly in scenes/ hides one of the same name deeper down.
    for (const auto& path : SceneFiles()) {
        if (path.filename() == file) {
            return path;
        }
    }
    return Root() / "scenes" / file;
}

std::vector<std::filesystem::path> ContentPaths::SceneFiles() {
    auto jsonIn = [](const std::filesystem::path& folder, std::vector<std::filesystem::path>& out,
                     std::vector<std::filesystem::path>* folders) {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
                found.push_back(entry.path());
            } else if (folders && entry.is_directory(ec)) {
                folders->push_back(entry.path());
            }
        }
        // Directory iteration has no defined order; sorting each folder's batch keeps the result
        // the same from run to run.
        std::sort(found.begin(), found.end());
        out.insert(out.end(), found.begin(), found.end());
    };
    std::vector<std::filesystem::path> files, folders;
    jsonIn(Root() / "scenes", files, &folders);
    std::sort(folders.begin(), folders.end());
    for (const auto& sub : folders) {
        // The null pointer stops the descent here: folders inside a subfolder are not collected.
        jsonIn(sub, files, nullptr);
    }
    return files;
}
std::filesystem::path ContentPaths::Template(const std::string& name) {
    return Root() / "templates" / (name + ".json");
}
std::filesystem::path ContentPaths::Asset(const std::string& name) {
    return Root() / "assets" / (name + ".json");
}
std::filesystem::path ContentPaths::TextFolder() {
    return Root() / "text";
}
std::filesystem::path ContentPaths::BuildList() {
    return Root() / "build.json";
}

// Compares whole path components, so "a..b" passes, while "a/../b" is refused although it would
// end below the folder.
bool ContentPaths::IsRelativeName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    std::filesystem::path p(name);
    if (p.is_absolute()) {
        return false;
    }
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace engine
