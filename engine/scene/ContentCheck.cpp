/*
 * Validates the content folder by running its files through the engine's own readers and gathering
 * what they report, so one pass can list many faults instead of stopping at the first.
 * CheckContent goes in a fixed order: the build list, the scenes it names, the templates, the
 * scene files and the data assets. CheckContentFiles covers other kinds of file, with a check the
 * caller supplies. Both find their files through Files, which also reports entries that have the
 * right extension but are not files.
 */
#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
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

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// What an entry that should be a file is instead.
std::string NotAFile(const fs::directory_entry& entry) {
    // The error_code overloads keep a failed query from throwing. Both queries follow links, so a
    // link to a folder counts as a folder, and a link whose target is gone does not exist.
    std::error_code ec;
    if (entry.is_directory(ec)) {
        return "is a folder, where a file is expected";
    }
    if (!entry.exists(ec)) {
        return "is a link to nothing, where a file is expected";
    }
    return "is not a regular file (a device, a pipe or a socket), where a file is expected";
}

// The entries under `folder` (with its sub-folders when `deep`) whose extension is one of
// `extensions`, in name order; those that are not regular files go to `problems`.
std::vector<fs::path> Files(const fs::path& folder, const std::vector<std::string>& extensions,
                            bool deep, std::vector<ContentError>& problems) {
    std::vector<fs::path> files;
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    if (deep) {
        // A missing folder sets ec at once, so the loop does not run and the result is empty
        // rather than a problem. Stepping with increment(ec) instead of ++ keeps a failed step
        // from throwing.
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            entries.push_back(*it);
        }
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            entries.push_back(*it);
        }
    }
    // Directory iteration has no promised order. Sorting makes the reports repeatable, and decides
    // which of two clashing files counts as the first in the duplicate checks.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& entry : entries) {
        // The extension is folded before the comparison, so "Menu.JSON" matches ".json"; an entry
        // of `extensions` with a capital letter would match nothing.
        const std::string ext = Lower(entry.path().extension().string());
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) {
            continue;
        }
        std::error_code fileEc;
        // The test follows links, so a link to a regular file is accepted like the file itself.
        if (!entry.is_regular_file(fileEc)) {
            problems.push_back({entry.path().string(), "", NotAFile(entry)});
            continue;
        }
        files.push_back(entry.path());
    }
    return files;
}

// Looks at the folder itself without its sub-folders, unlike the search for scenes.
std::vector<fs::path> JsonFiles(const fs::path& folder, std::vector<ContentError>& problems) {
    return Files(folder, {".json"}, false, problems);
}

// On failure the reader's reason becomes a problem under this file, so a caller just skips the
// file.
bool ReadText(const fs::path& file, std::string& text, std::vector<ContentError>& problems) {
    std::string why;
    if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
        problems.push_back({file.string(), "", why});
        return false;
    }
    return true;
}

}  // namespace

bool CheckContent(std::vector<ContentError>& problems, std::size_t* checkedFiles) {
    // The caller's list may already hold problems; the result compares against this size, so older
    // entries do not fail this call.
    const std::size_t before = problems.size();
    std::size_t count = 0;
    ContentError error;
    std::vector<std::string> scenes;
    std::error_code ec;
    // A link to nothing does not exist, so is_symlink is asked as well to let it into this branch.
    // An odd entry is then described as what it is, before BuildScenes tries to read it.
    if (const fs::directory_entry list(ContentPaths::BuildList(), ec);
        !ec && (list.exists(ec) || list.is_symlink(ec)) && !list.is_regular_file(ec)) {
        problems.push_back({list.path().string(), "", NotAFile(list)});
    } else if (scenes = SceneManager::BuildScenes(&error); scenes.empty()) {
        problems.push_back(error);
    } else {
        ++count;
    }
    // When the build list was bad, `scenes` is still empty and this loop does nothing, so one
    // broken list does not add a problem for each scene.
    for (const std::string& name : scenes) {
        if (!SceneManager::SceneExists(name)) {
            problems.push_back({ContentPaths::BuildList().string(), "scenes",
                                "no scene file for \"" + name + "\""});
        }
    }
    // Templates are looked up by name, the file name without its extension: "Crate.json" is asked
    // for as "Crate".
    for (const auto& file : JsonFiles(ContentPaths::Root() / "templates", problems)) {
        ++count;
        if (!TemplateLibrary::Get(file.stem().string(), error)) {
            problems.push_back(error);
        }
    }
    // Names of one folder must differ beyond case (a case-blind disk would hold one file);
    // a name must not be in two folders (the lookup would take the first).
    std::map<std::string, fs::path> byName, byFoldedPath;
    const std::vector<fs::path> sceneFiles =
        Files(ContentPaths::Root() / "scenes", {".json"}, true, problems);
    for (const auto& file : sceneFiles) {
        std::string folded = file.string();
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // The key is the whole path, so "scenes/Menu.json" and "scenes/menu.json" clash here.
        // emplace leaves the first entry in place, and `seen` points at it for the message.
        if (auto [seen, fresh] = byFoldedPath.emplace(folded, file); !fresh) {
            problems.push_back(
                {file.string(), "",
                 "the name differs from " + seen->second.filename().string() +
                     " only by case: the two would be one file on a case-blind disk"});
        }
        // The key is the bare name with its case kept, so "scenes/a/Menu.json" and
        // "scenes/b/Menu.json" clash although their paths differ.
        if (auto [seen, fresh] = byName.emplace(file.stem().string(), file); !fresh) {
            problems.push_back(
                {file.string(), "", "a scene of this name is also " + seen->second.string()});
        }
    }
    for (const auto& file : sceneFiles) {
        // Counted before reading, so files that fail are part of the total too.
        ++count;
        std::string text;
        if (!ReadText(file, text, problems)) {
            continue;
        }
        SceneSpec plan;
        if (!ContentReader::ReadScene(text, file.string(), plan, error)) {
            problems.push_back(error);
            continue;
        }
        // Reading proves the text well formed; building then finds faults that show up when the
        // plan is turned into objects. The plan is moved away, so it must not be used after this.
        SceneBuilder builder(std::move(plan), file.stem().string());
        if (!builder.BuildAll()) {
            problems.push_back(builder.Error());
        }
    }
    for (const auto& file : JsonFiles(ContentPaths::Root() / "assets", problems)) {
        ++count;
        std::string text;
        if (ReadText(file, text, problems) &&
            !Resources::ReadDataAsset(text, file.string(), nullptr, error)) {
            problems.push_back(error);
        }
    }
    if (checkedFiles) {
        *checkedFiles = count;
    }
    return problems.size() == before;
}

bool CheckContentFiles(const std::vector<ContentFileKind>& kinds,
                       std::vector<ContentError>& problems, std::size_t& checkedFiles) {
    const std::size_t before = problems.size();
    for (const ContentFileKind& kind : kinds) {
        const fs::path folder = ContentPaths::Root() / kind.folder;
        // A fresh map for each kind lets files of different kinds share a name.
        std::map<std::string, fs::path> byName;
        for (const fs::path& file : Files(folder, kind.extensions, true, problems)) {
            // For folder "textures", the file "textures/ui/icon.png" gets the name "ui/icon";
            // generic_string gives '/' on every platform.
            const std::string name =
                fs::path(file.lexically_relative(folder)).replace_extension().generic_string();
            // Names clash when just the extension differs, as with "ui/icon.jpg" and
            // "ui/icon.png". The later file in path order is reported and then skipped, neither
            // counted nor checked.
            if (auto [it, fresh] = byName.emplace(name, file); !fresh) {
                problems.push_back({file.string(), "",
                                    "has the same name as " + it->second.filename().string() +
                                        ": the game reads only one of them"});
                continue;
            }
            ++checkedFiles;
            std::string why;
            if (!kind.check(file, name, why)) {
                problems.push_back({file.string(), "", why});
            }
        }
    }
    return problems.size() == before;
}

}  // namespace engine
