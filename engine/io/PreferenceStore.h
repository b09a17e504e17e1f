#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The persistent key-value store of player preferences and progress.
//
// Values are 32-bit integers, floats or strings under exact (case-sensitive) text keys. A
// key holds one value of one kind: setting it with another kind replaces it, and reading
// it with a getter of another kind returns the getter's default, as does reading an absent
// key. Keys are never deleted.
//
// Backed by one SQLite file (WAL journal). Every value is loaded into memory when the file
// is opened, so gets never touch the disk; every set is its own committed write before it
// returns. A process killed at any moment keeps every set that returned and leaves a file
// that opens; an OS crash or power loss may roll back the latest sets but never corrupts
// the file. A set that cannot be written (disk full, I/O error, read-only file) is logged
// and noticed to the player once per kind of failure, and its value stays in memory for the
// rest of the run.
//
// The store holds the file's lock from Open to Close, so no other process (a second game
// instance, a tool) can read or write the file meanwhile; such a second opener waits a
// quarter of a second and then falls back to memory with an error.
//
// Before Open, after Close and when Open fails, the store works in memory only. All
// functions may be called from any thread.
class PreferenceStore {
public:
    // Opens (creating it and its parent folders if needed) the store file and loads it,
    // replacing whatever the store held before. A read-only file is loaded, and reported
    // once as read-only; its sets stay in memory. A file that is not a readable store
    // (damaged, truncated, or not a database) is moved aside to "<file>.corrupt" (a number is
    // added if that exists) and a new store is started, with an error naming both files; a
    // damaged file is never written over. Returns
    // false, logging an error that names the file, when the file cannot be used; the store
    // is then empty and in memory only, so the game still runs.
    static bool Open(const std::filesystem::path& file);
    // Closes the file (its values are all on disk already). The store is then empty and in
    // memory only.
    static void Close();
    // True while a file backs the store.
    static bool IsOpen();
    // The file that backs the store, or an empty path.
    static std::filesystem::path File();

    static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // True when the key holds a value of any kind.
    static bool HasKey(std::string_view key);

    // What the player should be told about the store, one plain sentence per problem in the
    // order met: the file could not be opened (the run keeps its progress in memory only), a
    // damaged file was moved aside and a new store started, or progress cannot be saved
    // (disk full, I/O error, read-only file). Each problem is also logged as an error.
    // Returns the notices not taken yet and forgets them, so the game can show them in a
    // dialog once its first scene is up and again whenever a new one appears.
    static std::vector<std::string> TakeNotices();

    // Runs after every write that reached the file, on the writing thread with the store
    // locked (it must not call the store). The browser build copies the file to lasting
    // storage from it. One hook at a time; nullptr removes it.
    static void SetCommitHook(void (*hook)());
};

}  // namespace engine
