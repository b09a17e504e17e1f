/*
 * Chooses the folder for the player's data and creates it on demand. An override kept behind a
 * mutex wins over the environment, which is consulted again on each call that finds no override.
 * The store's path is built on that result, so asking for it also creates the folder.
 */
#include "engine/io/DataFolders.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    std::filesystem::path overrideDir;
};

Folders& TheFolders() {
    static Folders* folders = new Folders;  // never destroyed; used until the process ends
    return *folders;
}

std::filesystem::path FromEnvironment() {
    // The XDG base directory rules ignore relative values.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        const std::filesystem::path base(xdg);
        if (base.is_absolute()) {
            return base / "cropline";
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "cropline";
    }
    std::error_code ec;
    return std::filesystem::current_path(ec) / "cropline-data";
}

}  // namespace

void DataFolders::SetOverride(const std::filesystem::path& dir) {
    Folders& f = TheFolders();
    std::error_code ec;
    // An empty path stays empty, since that is how UserDataDir() recognises that no override is
    // set. If the conversion fails, the path is stored as given.
    std::filesystem::path absolute = dir.empty() ? dir : std::filesystem::absolute(dir, ec);
    const std::lock_guard<std::mutex> lock(f.mutex);
    f.overrideDir = ec ? dir : absolute;
}

std::filesystem::path DataFolders::UserDataDir() {
    std::filesystem::path dir;
    {
        Folders& f = TheFolders();
        // Held just for the copy, so the file system work below runs without the lock.
        const std::lock_guard<std::mutex> lock(f.mutex);
        dir = f.overrideDir;
    }
    if (dir.empty()) {
        dir = FromEnvironment();
    }
    std::error_code ec;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Data folder \"" + dir.string() + "\" cannot be created: " + ec.message());
    }
    return dir;
}

std::filesystem::path DataFolders::StoreFile() {
    return UserDataDir() / "prefs.sqlite";
}

}  // namespace engine
