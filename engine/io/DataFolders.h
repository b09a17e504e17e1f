#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps the player's own data (the preference store, the save file).
class DataFolders {
public:
    // Sets the folder given with --data-dir; an empty path removes the override. A relative
    // path is taken from the current folder at the time of the call.
    static void SetOverride(const std::filesystem::path& dir);

    // The override if set, else DefaultDir() of this process's environment. Creates the
    // folder if needed; when that fails, logs an error naming the folder and still returns
    // it (opening files in it then fails with its own clear error). When no folder is known
    // (see Known) it logs an error and returns an empty path.
    static std::filesystem::path UserDataDir();

    // Where the player's data goes without an override, from the values of XDG_DATA_HOME
    // and HOME and the account's home folder in the password database (null: not set):
    // $XDG_DATA_HOME/cropline, else $HOME/.local/share/cropline, else the same under the
    // account's home, with `note` saying that HOME was not set. Only absolute paths count
    // (the XDG base directory rules ignore relative ones, and a relative HOME would put the
    // saved game wherever the game was started). Empty when none of them is usable: the
    // game never falls back to the current folder unasked.
    static std::filesystem::path DefaultDir(const char* xdgDataHome, const char* home,
                                            const char* accountHome, std::string& note);

    // True when a folder for the player's data is known (the override, or DefaultDir of
    // this process's environment); false with a message saying what was looked at.
    static bool Known(std::string& error);

    // UserDataDir()/"prefs.sqlite".
    static std::filesystem::path StoreFile();
};

}  // namespace engine
