/*
 * Decides which folder holds the player's data and creates it on demand. An override wins; without
 * one the environment is read again on each call and passed to DefaultDir(), which works only on
 * its arguments and so can be tried with made-up values. Known() asks the same question as
 * UserDataDir() but neither creates a folder nor logs. The mutex guards only the override and is
 * released before the environment is read or the disk is touched.
 */
#include "engine/io/DataFolders.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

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

// Null and empty both count as not set, so a variable exported as "" falls through to the next
// candidate.
bool Absolute(const char* value) {
    return value != nullptr && *value != '\0' && std::filesystem::path(value).is_absolute();
}

// The account's home folder from the password database, when it names a folder that is
// there (system accounts often have "/nonexistent").
std::string AccountHome() {
#if defined(__unix__) || defined(__APPLE__)
    passwd entry{};
    passwd* found = nullptr;
    // The strings in `entry` point into this buffer, so it must outlive their use; the folder is
    // copied into a string before returning.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    std::error_code ec;
    const std::string dir = found->pw_dir;
    // An account whose home is the root folder is treated as having none, so no data folder is
    // made directly under "/".
    if (dir == "/" || !std::filesystem::is_directory(dir, ec)) {
        return {};
    }
    return dir;
#else
    return {};
#endif
}

std::filesystem::path FromEnvironment(std::string& note) {
    const std::string account = AccountHome();
    return DataFolders::DefaultDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                   account.empty() ? nullptr : account.c_str(), note);
}

const char* const kNoFolder =
    "No folder for the saved game: XDG_DATA_HOME and HOME are not set to absolute paths and "
    "the account has no home folder";

}  // namespace

void DataFolders::SetOverride(const std::filesystem::path& dir) {
    Folders& f = TheFolders();
    std::error_code ec;
    // Made absolute now, so a later change of the current folder does not move the data. Empty
    // stays empty, since that is what clears the override.
    std::filesystem::path absolute = dir.empty() ? dir : std::filesystem::absolute(dir, ec);
    const std::lock_guard<std::mutex> lock(f.mutex);
    // If the path cannot be made absolute it is kept as given rather than dropped, which would
    // silently select the default folder.
    f.overrideDir = ec ? dir : absolute;
}

std::filesystem::path DataFolders::DefaultDir(const char* xdgDataHome, const char* home,
                                              const char* accountHome, std::string& note) {
    // Cleared first, so a non-empty note on return means that the account's home was chosen.
    note.clear();
    if (Absolute(xdgDataHome)) {
        return std::filesystem::path(xdgDataHome) / "cropline";
    }
    if (Absolute(home)) {
        return std::filesystem::path(home) / ".local" / "share" / "cropline";
    }
    if (Absolute(accountHome)) {
        const std::filesystem::path dir =
            std::filesystem::path(accountHome) / ".local" / "share" / "cropline";
        // Reached only when HOME was unusable, so the text just has to tell a missing value from a
        // relative one, such as "home/me".
        note = std::string(home == nullptr || *home == '\0' ? "HOME is not set"
                                                            : "HOME is not an absolute path") +
               ": the saved game is kept in \"" + dir.string() + "\", under the account's home";
        return dir;
    }
    return {};
}

bool DataFolders::Known(std::string& error) {
    {
        Folders& f = TheFolders();
        const std::lock_guard<std::mutex> lock(f.mutex);
        if (!f.overrideDir.empty()) {
            return true;
        }
    }
    std::string note;
    if (FromEnvironment(note).empty()) {
        error = kNoFolder;
        return false;
    }
    return true;
}

std::filesystem::path DataFolders::UserDataDir() {
    std::filesystem::path dir;
    {
        Folders& f = TheFolders();
        const std::lock_guard<std::mutex> lock(f.mutex);
        dir = f.overrideDir;
    }
    if (dir.empty()) {
        std::string note;
        dir = FromEnvironment(note);
        // Said once a run, not at each of the many calls.
        static std::atomic<bool> told{false};
        // The exchange comes second, so a call without a note does not use up the single warning;
        // being atomic, it lets one of several threads log.
        if (!note.empty() && !told.exchange(true)) {
            Log::Warning(note);
        }
        if (dir.empty()) {
            Log::Error(kNoFolder);
            return dir;
        }
    }
    std::error_code ec;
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
