#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps the player's own data (the preference store, the save file).
class DataFolders {
public:
    // Sets the folder given with --data-dir; an empty path removes the override. A relative
    // path is taken from the current folder at the time of the call.
    static void SetOverride(const std::filesystem::path& dir);

    // The override if set, else $XDG_DATA_HOME/cropline (when that is an absolute path), else
    // $HOME/.local/share/cropline, else "cropline-data" in the current folder. Creates the
    // folder if needed; when that fails, logs an error naming the folder and still returns
    // it (opening files in it then fails with its own clear error).
    static std::filesystem::path UserDataDir();

    // UserDataDir()/"prefs.sqlite".
    static std::filesystem::path StoreFile();
};

}  // namespace engine
