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
// that opens; an OS crash or power loss may roll back the latest sets, those that reached
// only the write-ahead log, but never corrupts the file. CommitProgress puts everything set
// so far into the main file and onto the disk, so that nothing can take it back. A set that
// cannot be written (disk full, I/O error) is logged and noticed to the player once per kind
// of failure, and its value stays in memory for the rest of the run.
//
// The store holds the file's lock from Open to Close, so no other process (a second game
// instance, a tool) can read or write the file meanwhile; such a second opener waits a
// quarter of a second and then falls back to memory with an error.
//
// Before Open, after Close and when Open fails, the store works in memory only. All
// functions may be called from any thread.
class PreferenceStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens (creating it and its parent folders if needed) the store file and loads it,
    // replacing whatever the store held before.
    //
    // A file that cannot be written where it lies (a read-only file, folder or disk, or
    // Access::ReadOnly) is read without writing anything to the disk, its write-ahead log
    // replayed in memory, so the player's progress shows; saving is then off for the run
    // (IsReadOnly), its sets stay in memory, and the player is told once.
    //
    // A file that is not a readable store (damaged, truncated, or not a database) is moved
    // aside to "<file>.corrupt" (a number is added if that exists) and a new store is
    // started, with an error naming both files; a damaged file is never written over. A
    // write-ahead log that SQLite would cut short, dropping writes that had returned, is
    // first copied to "<file>-wal.corrupt" (numbered likewise), and the player is told that
    // the latest progress may be missing; without the copy nothing is written over the log
    // (the file is then only read). A log that ends in the write under way when the run was
    // killed is the normal case and says nothing.
    //
    // Returns false, logging an error that names the file, when the file cannot be used;
    // the store is then empty and in memory only, so the game still runs.
    static bool Open(const std::filesystem::path& file, Access access = Access::ReadWrite);
    // Closes the file (its values are all on disk already). The store is then empty and in
    // memory only.
    static void Close();
    // True while a file backs the store, read and written or only read.
    static bool IsOpen();
    // True when the file was only read: saving is off and sets stay in memory.
    static bool IsReadOnly();
    // The file that backs the store, or an empty path.
    static std::filesystem::path File();

    // Makes every set so far reach the main store file on the disk before it returns: the
    // write-ahead log is checkpointed into the file, the file synced and the log emptied.
    // The one entry point for progress that must never be rolled back (a level's coins and
    // unlock, a purchase, a claimed reward); its callers call it right after their sets.
    // Values whose earlier set failed are written again first. Returns false when not
    // everything reached the disk: the store is in memory only or read-only, or the disk
    // refuses (reported as a failed set is).
    static bool CommitProgress();
    // Why sets of this run are not reaching the file, in a few words: the file was only read
    // (saving is off), could not be opened, or a set failed and has not been written since.
    // Empty while they all reach it, and before Open or after Close (in memory by design).
    static std::string UnsavedReason();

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
    // damaged file was moved aside and a new store started, a damaged log was copied aside,
    // the file was only read (saving is off), or progress cannot be saved (disk full, I/O
    // error). Each problem is also logged as an error.
    // Returns the notices not taken yet and forgets them, so the game can show them in a
    // dialog once its first scene is up and again whenever a new one appears.
    static std::vector<std::string> TakeNotices();

    // Runs after every CommitProgress that reached the file, on the committing thread with
    // the store locked (it must not call the store). The browser build copies the data
    // folder to lasting storage from it. One hook at a time; nullptr removes it.
    static void SetCommitHook(void (*hook)());
};

}  // namespace engine
