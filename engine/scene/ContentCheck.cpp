#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/io/ContentPaths.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool CheckContent(ContentError& error, std::size_t* checkedFiles) {
    std::size_t count = 0;
    std::vector<std::string> scenes = SceneManager::BuildScenes(&error);
    if (scenes.empty()) {
        return false;
    }
    ++count;
    for (const std::string& name : scenes) {
        if (!SceneManager::SceneExists(name)) {
            error = {ContentPaths::BuildList().string(), "scenes",
                     "no scene file for \"" + name + "\""};
            return false;
        }
    }
    for (const auto& file : JsonFiles(ContentPaths::Root() / "templates")) {
        if (!TemplateLibrary::Get(file.stem().string(), error)) {
            return false;
        }
        ++count;
    }
    // Names of one folder must differ beyond case (a case-blind disk would hold one file);
    // a name must not be in two folders (the lookup would take the first).
    std::map<std::string, std::filesystem::path> byName, byFoldedPath;
    for (const auto& file : ContentPaths::SceneFiles()) {
        std::string folded = file.string();
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (auto [seen, fresh] = byFoldedPath.emplace(folded, file); !fresh) {
            error = {file.string(), "",
                     "the name differs from " + seen->second.filename().string() +
                         " only by case: the two would be one file on a case-blind disk"};
            return false;
        }
        if (auto [seen, fresh] = byName.emplace(file.stem().string(), file); !fresh) {
            error = {file.string(), "", "a scene of this name is also " + seen->second.string()};
            return false;
        }
    }
    for (const auto& file : ContentPaths::SceneFiles()) {
        std::string text, why;
        if (!ContentPaths::ReadFile(file, text, why)) {
            error = {file.string(), "", why};
            return false;
        }
        SceneSpec plan;
        if (!ContentReader::ReadScene(text, file.string(), plan, error)) {
            return false;
        }
        SceneBuilder builder(std::move(plan), file.stem().string());
        if (!builder.BuildAll()) {
            error = builder.Error();
            return false;
        }
        ++count;
    }
    for (const auto& file : JsonFiles(ContentPaths::Root() / "assets")) {
        std::string text, why;
        if (!ContentPaths::ReadFile(file, text, why)) {
            error = {file.string(), "", why};
            return false;
        }
        if (!Resources::ReadDataAsset(text, file.string(), nullptr, error)) {
            return false;
        }
        ++count;
    }
    if (checkedFiles) {
        *checkedFiles = count;
    }
    return true;
}

}  // namespace engine
