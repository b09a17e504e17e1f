#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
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
    for (const auto& file : JsonFiles(ContentPaths::Root() / "scenes")) {
        std::string text, why;
        if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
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
        if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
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
