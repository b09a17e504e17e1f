#include "engine/io/PreferenceStore.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/KilledRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Store = PreferenceStore;

// Counts captured lines of one level that contain the text. An empty text is found in every line,
// so it counts all lines of that level.
std::size_t CountLog(LogLevel level, std::string_view text) {
    std::size_t n = 0;
    for (const LogLine& line : Log::Captured()) {
        n += line.level == level && line.text.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

// Result of PRAGMA integrity_check on a connection of its own.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Opened without the create flag: a missing file then gives "cannot open" and not a new, empty
    // database that would pass the check.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        // The text belongs to the statement, so it is copied into the result before the statement
        // is finalized.
        result = sqlite3_step(stmt) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                     : sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is static and may hold values or a file from before. Close() drops values kept
        // in memory too.
        Store::Close();
        Log::ClearCapture();
        char pattern[] = "/tmp/cropline-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // Closed before the folder goes, so that the store does not hold a deleted file open.
        Store::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
};

TEST_F(PreferenceStoreTest, WorksInMemoryBeforeOpen) {
    EXPECT_FALSE(Store::IsOpen());
    EXPECT_TRUE(Store::File().empty());
    Store::SetInt("a", 5);
    EXPECT_EQ(Store::GetInt("a"), 5);
    EXPECT_TRUE(Store::HasKey("a"));
    // Without a file there is nowhere to save to, so closing forgets the values.
    Store::Close();
    EXPECT_FALSE(Store::HasKey("a"));
}

// Absent keys and keys of another kind read as the getter's default; a set of another kind
// replaces the value. Checked in memory and on a file, before and after reopening.
TEST_F(PreferenceStoreTest, KindsDefaultsAndReplacement) {
    const fs::path file = dir_ / "prefs.sqlite";
    for (bool onFile : {false, true}) {
        SCOPED_TRACE(onFile ? "file" : "memory");
        if (onFile) {
            ASSERT_TRUE(Store::Open(file));
        }
        EXPECT_EQ(Store::GetInt("absent"), 0);
        EXPECT_EQ(Store::GetInt("absent", -7), -7);
        EXPECT_EQ(Store::GetFloat("absent", 2.5f), 2.5f);
        EXPECT_EQ(Store::GetString("absent"), "");
        EXPECT_EQ(Store::GetString("absent", "dflt"), "dflt");
        EXPECT_FALSE(Store::HasKey("absent"));

        Store::SetInt("i", 3);
        Store::SetFloat("f", 0.25f);
        Store::SetString("s", "text");
        Store::SetInt("changes", 1);
        // Gives the key a value of another kind. The int has to be gone afterwards, not kept
        // beside the string.
        Store::SetString("changes", "now a string");
        // The first pass reads what was just set, the second what comes back from the file. In
        // memory there is no second pass, because Close() would have dropped the values.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(Store::GetInt("i", -1), 3);
            EXPECT_EQ(Store::GetFloat("i", -1.0f), -1.0f);
            EXPECT_EQ(Store::GetString("i", "d"), "d");
            EXPECT_EQ(Store::GetFloat("f", -1.0f), 0.25f);
            EXPECT_EQ(Store::GetInt("f", -1), -1);
            EXPECT_EQ(Store::GetString("f", "d"), "d");
            EXPECT_EQ(Store::GetString("s", "d"), "text");
            EXPECT_EQ(Store::GetInt("s", -1), -1);
            EXPECT_EQ(Store::GetFloat("s", -1.0f), -1.0f);
            EXPECT_EQ(Store::GetString("changes"), "now a string");
            EXPECT_EQ(Store::GetInt("changes", -1), -1);
            for (const char* key : {"i", "f", "s", "changes"}) {
                EXPECT_TRUE(Store::HasKey(key)) << key;
            }
            if (!onFile) {
                break;
            }
            Store::Close();
            ASSERT_TRUE(Store::Open(file));
        }
        Store::Close();
    }
}

// Keys are exact byte strings: case, blanks and SQL-looking text are all kept apart and
// survive a reopen unchanged.
TEST_F(PreferenceStoreTest, KeysAreExactAndNeverSplicedIntoSql) {
    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    const std::vector<std::string> keys = {"Sound",
                                           "sound",
                                           "SOUND",
                                           "Sound ",
                                           " Sound",
                                           "",
                                           "x'); DROP TABLE prefs; --",
                                           "\"quoted\"",
                                           "caf\xC3\xA9",
                                           std::string("nul\0in", 6)};
    // Each key gets its own number, none of them the default -1, so two keys taken for one, or a
    // lost key, would show.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Store::SetInt(keys[i], static_cast<std::int32_t>(i) + 100);
    }
    Store::Close();
    ASSERT_TRUE(Store::Open(file));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Store::GetInt(keys[i], -1), static_cast<std::int32_t>(i) + 100) << i;
    }
    // The last key holds a zero byte after "nul". If keys ended at that byte, it would have been
    // stored under this name.
    EXPECT_FALSE(Store::HasKey("nul"));
    Store::Close();
    // One of the keys reads like a command that drops the table, so the file is also checked as a
    // whole.
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopenExactly) {
    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    EXPECT_TRUE(Store::IsOpen());
    EXPECT_EQ(Store::File(), file);
    const std::string big(200000, 'z');
    // Five bytes, with a zero in the middle and one that is not valid UTF-8. The length is given
    // because the literal would otherwise end at the zero.
    const std::string binary("a\0b\xff\n", 5);
    Store::SetInt("min", std::numeric_limits<std::int32_t>::min());
    Store::SetInt("max", std::numeric_limits<std::int32_t>::max());
    // The smallest positive float, which any rounding on the way to the file and back would lose.
    Store::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    Store::SetFloat("third", 1.0f / 3.0f);
    Store::SetFloat("inf", -std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a real number into NULL, so this value comes back only if the
    // store handles it in some other way.
    Store::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Store::SetString("empty", "");
    Store::SetString("big", big);
    Store::SetString("binary", binary);
    Store::SetInt("overwritten", 1);
    Store::SetInt("overwritten", 2);
    Store::Close();

    ASSERT_TRUE(Store::Open(file));
    EXPECT_EQ(Store::GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Store::GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Store::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Store::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Store::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_TRUE(Store::HasKey("empty"));
    EXPECT_EQ(Store::GetString("empty", "d"), "");
    EXPECT_EQ(Store::GetString("big"), big);
    EXPECT_EQ(Store::GetString("binary"), binary);
    EXPECT_EQ(Store::GetInt("overwritten"), 2);
    Store::Close();

    sqlite3* db = nullptr;
    // Opened after Close(), since the store keeps other connections out while it is open. The WAL
    // mode is recorded in the file itself, so a new connection can see it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, OpenCreatesParentFolders) {
    const fs::path file = dir_ / "a" / "b" / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    Store::SetInt("k", 1);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PreferenceStoreTest, UnusableFileFallsBackToMemoryWithAnError) {
    // An ordinary file where the folder should be, so the parent folder cannot be created, even by
    // root.
    std::ofstream(dir_ / "notafolder") << "x";
    const fs::path file = dir_ / "notafolder" / "prefs.sqlite";
    Store::SetInt("before", 1);
    EXPECT_FALSE(Store::Open(file));
    EXPECT_FALSE(Store::IsOpen());
    EXPECT_EQ(CountLog(LogLevel::Error, file.string()), 1u);
    // Open() starts from empty even when it fails: the value set in memory before the call is
    // gone.
    EXPECT_FALSE(Store::HasKey("before"));
    Store::SetString("k", "v");
    EXPECT_EQ(Store::GetString("k"), "v");

    // A folder in place of the file.
    fs::create_directories(dir_ / "folder.sqlite");
    EXPECT_FALSE(Store::Open(dir_ / "folder.sqlite"));
    // The errors are counted by path, so the one from the first attempt does not mix with this
    // one.
    EXPECT_EQ(CountLog(LogLevel::Error, (dir_ / "folder.sqlite").string()), 1u);
    Store::SetInt("k", 2);
    EXPECT_EQ(Store::GetInt("k"), 2);
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndANewStoreStarts) {
    const fs::path file = dir_ / "prefs.sqlite";
    // 8192 bytes with no SQLite header anywhere, so the file cannot be read as a database.
    const std::string garbage(8192, 'G');
    std::ofstream(file, std::ios::binary) << garbage;

    ASSERT_TRUE(Store::Open(file));
    const fs::path aside = dir_ / "prefs.sqlite.corrupt";
    EXPECT_EQ(CountLog(LogLevel::Error, aside.string()), 1u);
    ASSERT_TRUE(fs::exists(aside));
    // The full size shows that the damaged file was moved as it was and not started anew.
    EXPECT_EQ(fs::file_size(aside), garbage.size());
    Store::SetInt("k", 9);
    Store::Close();
    ASSERT_TRUE(Store::Open(file));
    EXPECT_EQ(Store::GetInt("k"), 9);
    Store::Close();

    // A second damaged file does not overwrite the first one moved aside.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
    ASSERT_TRUE(Store::Open(file));
    // The plain name is taken by the first file, so a number is added to it.
    EXPECT_TRUE(fs::exists(dir_ / "prefs.sqlite.corrupt1"));
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a
// difference from the expected bytes.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Notices that mention `text`.
std::size_t CountNotices(const std::vector<std::string>& notices, std::string_view text) {
    std::size_t n = 0;
    for (const std::string& notice : notices) {
        n += notice.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

// A store cut short or replaced by other bytes is never written over: it is kept next to
// the new store, whatever SQLite itself would make of it (it takes a file shorter than a
// page for an empty database).
TEST_F(PreferenceStoreTest, CutShortOrForeignFileIsKeptAsideAndThePlayerTold) {
    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    // 300 values of 40 bytes spread the store over several pages; the size check below makes sure
    // that cutting the file to half really cuts away data.
    for (int i = 0; i < 300; ++i) {
        Store::SetString("key" + std::to_string(i),
                         std::string(40, static_cast<char>('a' + i % 26)));
    }
    Store::Close();
    // Read after Close(), when SQLite has merged its write-ahead log into the main file. Before
    // that the bytes might not hold all values.
    const std::string whole = ReadAll(file);
    ASSERT_GT(whole.size(), 8u * 1024u);
    (void)Store::TakeNotices();

    // The SQLite header is the first 100 bytes: 60 cuts into it, 100 leaves nothing else, and 700
    // ends within the first page. The last cut, one byte short, differs from a good file in
    // nothing but its length.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a few foreign bytes", "hello"},
        {"cut inside the header", whole.substr(0, 60)},
        {"header only", whole.substr(0, 100)},
        {"cut inside the first page", whole.substr(0, 700)},
        {"cut to half", whole.substr(0, whole.size() / 2)},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"text file", std::string(3000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Clears away the file kept by the case before, or this one would be moved to a numbered
        // name and the checks below would read the wrong file.
        fs::remove(dir_ / "prefs.sqlite.corrupt", ec);
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes; }
        // Leaves only the errors of this case to be counted.
        Log::ClearCapture();

        ASSERT_TRUE(Store::Open(file));
        const fs::path aside = dir_ / "prefs.sqlite.corrupt";
        // Compared byte for byte: neither the store nor SQLite may have written to the file before
        // it was moved.
        EXPECT_EQ(ReadAll(aside), c.bytes);
        EXPECT_EQ(CountLog(LogLevel::Error, aside.string()), 1u);
        const std::vector<std::string> notices = Store::TakeNotices();
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(CountNotices(notices, aside.string()), 1u);
        // The game goes on with defaults and the new store saves.
        EXPECT_FALSE(Store::HasKey("key1"));
        Store::SetInt("fresh", 1);
        Store::Close();
        ASSERT_TRUE(Store::Open(file));
        EXPECT_EQ(Store::GetInt("fresh"), 1);
        // The new store opens without complaint, so the player is told once about the damage and
        // not at each start.
        EXPECT_TRUE(Store::TakeNotices().empty());
        Store::Close();
    }
    // An empty file holds nothing to keep: it is simply a new store.
    { std::ofstream(file, std::ios::binary | std::ios::trunc); }
    std::error_code ec;
    // The last case left this file behind; with it gone, its absence below shows that the empty
    // file was not moved aside.
    fs::remove(dir_ / "prefs.sqlite.corrupt", ec);
    ASSERT_TRUE(Store::Open(file));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt"));
    EXPECT_TRUE(Store::TakeNotices().empty());
}

// Makes a folder unreadable and unwritable; for root, whom permission bits do not stop,
// immutable (nothing can be created or removed in it).
bool LockFolder(const fs::path& dir, bool locked) {
    // Returns false when the folder cannot be locked, for instance because chattr is missing or
    // the file system has no such flag; the test is then skipped. The path in the command stands
    // in single quotes and must not contain one itself.
    if (geteuid() != 0) {
        fs::permissions(dir, locked ? fs::perms::none : fs::perms::owner_all);
        return true;
    }
    const std::string command =
        std::string("chattr ") + (locked ? "+i" : "-i") + " '" + dir.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(PreferenceStoreTest, LockedDataFolderRunsOnDefaultsAndTellsThePlayer) {
    const fs::path folder = dir_ / "data";
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.sqlite";
    if (!LockFolder(folder, true)) {
        GTEST_SKIP() << "cannot lock a folder here";
    }
    // Results are collected first and checked after the folder is unlocked. A check that ended the
    // test in between would leave a locked folder, which TearDown could not remove.
    const bool opened = Store::Open(file);
    Store::SetInt("k", 3);
    const std::int32_t kept = Store::GetInt("k");
    const std::size_t errors = CountLog(LogLevel::Error, file.string());
    const std::vector<std::string> notices = Store::TakeNotices();
    Store::Close();
    ASSERT_TRUE(LockFolder(folder, false));

    EXPECT_FALSE(opened);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(errors, 1u);
    // One notice in all, although both the open and a later set met the locked folder.
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(fs::exists(file));
}

// Runs in a child process: the file size limit stands in for a full disk.
[[noreturn]] void WriteFailuresChild(const fs::path& file) {
    // A failed googletest check in this child would not reach the parent, so each step has its own
    // exit code, which names the step that failed. _Exit skips destructors and exit handlers.
    auto check = [](bool ok, int code) {
        if (!ok) {
            std::_Exit(code);
        }
    };
    check(Store::Open(file), 10);
    Store::SetInt("saved", 1);
    // The empty text matches any error, so nothing at all may have gone wrong up to here.
    check(CountLog(LogLevel::Error, "") == 0, 11);

    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered: from here on this process cannot write to a file beyond its
    // first byte.
    const rlimit limit{1, RLIM_INFINITY};
    check(setrlimit(RLIMIT_FSIZE, &limit) == 0, 12);
    Store::SetString("full", std::string(100000, 'x'));
    Store::SetInt("full", 3);
    Store::SetFloat("other", 1.5f);
    // Three sets fail in a row but give one error and one notice.
    check(CountLog(LogLevel::Error, "cannot save to \"" + file.string() + "\"") == 1, 13);
    check(Store::TakeNotices().size() == 1, 16);
    // Failed values stay readable for the rest of the run.
    check(Store::GetInt("full") == 3 && Store::GetFloat("other") == 1.5f, 14);
    check(Store::GetInt("saved") == 1, 15);
    std::_Exit(0);
}

TEST_F(PreferenceStoreTest, FailedWritesAreLoggedOnceAndKeptInMemory) {
    const fs::path file = dir_ / "prefs.sqlite";
    // The statement runs in a process of its own, so the size limit and the ignored signal do not
    // stay with the other tests. The empty pattern accepts any error output.
    EXPECT_EXIT(WriteFailuresChild(file), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(IntegrityCheck(file), "ok");
    ASSERT_TRUE(Store::Open(file));
    EXPECT_EQ(Store::GetInt("saved"), 1);
    // The failed values lived in the child's memory alone. The value saved before the limit is the
    // one that reached the file.
    EXPECT_FALSE(Store::HasKey("full"));
    EXPECT_FALSE(Store::HasKey("other"));
}

// Makes a file unwritable even for root (whom permission bits do not stop).
bool MakeReadOnly(const fs::path& file, bool readOnly) {
    // Works like LockFolder, on a single file: permission bits for ordinary users, the immutable
    // flag for root, and false when the flag cannot be set.
    if (geteuid() != 0) {
        fs::permissions(file, readOnly ? fs::perms::owner_read : fs::perms::owner_all);
        return true;
    }
    const std::string command =
        std::string("chattr ") + (readOnly ? "+i" : "-i") + " '" + file.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(PreferenceStoreTest, ReadOnlyFileIsReadAndReportedOnce) {
    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    Store::SetInt("kept", 4);
    Store::Close();
    if (!MakeReadOnly(file, true)) {
        GTEST_SKIP() << "cannot make a file read-only here";
    }
    // As with the locked folder, everything is read before the file is made writable again, so a
    // failed check cannot leave behind a file that resists removal.
    const bool opened = Store::Open(file);
    Store::SetInt("kept", 5);
    Store::SetString("new", "value");
    const std::size_t errors = CountLog(LogLevel::Error, file.string());
    const std::int32_t kept = Store::GetInt("kept");
    const std::string added = Store::GetString("new");
    Store::Close();
    ASSERT_TRUE(MakeReadOnly(file, false));

    // A file that can be read but not written still counts as open: its values are used, and
    // changes stay in memory.
    EXPECT_TRUE(opened);
    // Two sets could not be saved, yet there is one error for the file.
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(kept, 5);
    EXPECT_EQ(added, "value");
    ASSERT_TRUE(Store::Open(file));
    // The 5 was never written, so the value from before the file became read-only comes back.
    EXPECT_EQ(Store::GetInt("kept"), 4);
    EXPECT_FALSE(Store::HasKey("new"));
}

// --- Progress, the write-ahead log and read-only folders ---------------------------------

using testsupport::CopyAsKilled;
using testsupport::LogOf;
constexpr std::size_t kLogHeader = testsupport::kLogHeaderBytes;
constexpr std::size_t kLogFrame = testsupport::kLogFrameBytes;

// A run that reaches a level end (its coins and unlock, committed as progress when
// `commit`), writes five more values (one log frame each), and is killed. Returns the store
// file it left.
fs::path KilledAfterLevelEnd(const fs::path& dir, bool commit) {
    const fs::path live = dir / "live" / "prefs.sqlite";
    EXPECT_TRUE(Store::Open(live));
    Store::SetInt("TotalCoins", 300);
    Store::SetInt("lockFrom", 1);
    if (commit) {
        EXPECT_TRUE(Store::CommitProgress());
        EXPECT_EQ(fs::file_size(LogOf(live)), 0u);
    }
    for (int i = 1; i <= 5; ++i) {
        Store::SetInt("GameCompleteSkipCount", i);
    }
    const fs::path killed = dir / "killed" / "prefs.sqlite";
    CopyAsKilled(live, killed);
    Store::Close();
    fs::remove_all(live.parent_path());
    return killed;
}

// SQLite truncates a log at its first broken frame and says nothing. A level end committed
// as progress is in the file itself, so no damage to the log takes it back; a log that
// would lose writes is kept aside and the player told, while a log that only ends in the
// write under way at the kill opens quietly.
TEST_F(PreferenceStoreTest, DamagedLogAfterALevelEndKeepsItsCoinsAndIsKeptAside) {
    const auto flip = [](std::size_t at) {
        return [at](std::string& log) { log[at] = static_cast<char>(log[at] ^ 0x5a); };
    };
    const auto cut = [](std::size_t bytes) {
        return [bytes](std::string& log) { log.resize(log.size() - bytes); };
    };
    const struct {
        const char* name;
        bool commit;
        std::function<void(std::string&)> damage;
        bool told;
        std::int32_t coins;
    } cases[] = {
        {"header damaged", true, flip(20), true, 300},
        {"first frame after the level end damaged", true, flip(kLogHeader + 24 + 100), true, 300},
        {"a middle frame damaged", true, flip(kLogHeader + 2 * kLogFrame + 24 + 100), true, 300},
        {"a frame's salt damaged", true, flip(kLogHeader + kLogFrame + 9), true, 300},
        // Without the commit the level end was only in the log: lost, but told and kept.
        {"level end only in the log, its frame damaged", false, flip(kLogHeader + 24 + 100), true,
         0},
        {"killed inside the last frame's page", true, cut(100), false, 300},
        {"killed between a frame's header and its page", true, cut(1024), false, 300},
        {"killed between frames", true, cut(kLogFrame), false, 300},
        {"last frame torn", true, flip(kLogHeader + 4 * kLogFrame + 24 + 500), false, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / "case";
        fs::remove_all(dir);
        const fs::path file = KilledAfterLevelEnd(dir, c.commit);
        std::string log = ReadAll(LogOf(file));
        // After the commit the log starts afresh: a header and the five frames.
        ASSERT_EQ(log.size() == kLogHeader + 5 * kLogFrame, c.commit) << log.size();
        c.damage(log);
        testsupport::WriteFileBytes(LogOf(file), log);
        (void)Store::TakeNotices();
        Log::ClearCapture();

        ASSERT_TRUE(Store::Open(file));
        EXPECT_EQ(Store::GetInt("TotalCoins"), c.coins);
        const fs::path kept = dir / "killed" / "prefs.sqlite-wal.corrupt";
        const std::vector<std::string> notices = Store::TakeNotices();
        if (c.told) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find("damaged"), std::string::npos) << notices[0];
            EXPECT_EQ(CountNotices(notices, kept.string()), 1u) << notices[0];
            EXPECT_EQ(CountLog(LogLevel::Error, kept.string()), 1u);
            EXPECT_EQ(ReadAll(kept), log);
        } else {
            EXPECT_TRUE(notices.empty()) << notices[0];
            EXPECT_FALSE(fs::exists(kept));
            EXPECT_GE(Store::GetInt("GameCompleteSkipCount"), 3);
        }
        // The store goes on saving, and the next start is quiet.
        Store::SetInt("after", 1);
        Store::Close();
        ASSERT_TRUE(Store::Open(file));
        EXPECT_EQ(Store::GetInt("TotalCoins"), c.coins);
        EXPECT_EQ(Store::GetInt("after"), 1);
        EXPECT_TRUE(Store::TakeNotices().empty());
        Store::Close();
    }
}

TEST_F(PreferenceStoreTest, CommitProgressPutsEverySetInTheFileItself) {
    EXPECT_FALSE(Store::CommitProgress());  // in memory only, by design: nothing to say
    EXPECT_EQ(Store::UnsavedReason(), "");
    EXPECT_FALSE(Store::Open(dir_ / "missing" / "folder.sqlite", Store::Access::ReadOnly));
    EXPECT_FALSE(Store::CommitProgress());
    EXPECT_FALSE(Store::UnsavedReason().empty());

    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    EXPECT_EQ(Store::UnsavedReason(), "");
    Store::SetInt("TotalCoins", 600);
    Store::SetString("LastSavedTime", "1/2/2027 9:00:00 AM");
    EXPECT_GT(fs::file_size(LogOf(file)), 0u);
    EXPECT_TRUE(Store::CommitProgress());
    EXPECT_EQ(fs::file_size(LogOf(file)), 0u);
    // The file alone, without any log, holds them.
    const fs::path alone = dir_ / "alone" / "prefs.sqlite";
    fs::create_directories(alone.parent_path());
    fs::copy_file(file, alone);
    Store::Close();
    ASSERT_TRUE(Store::Open(alone));
    EXPECT_EQ(Store::GetInt("TotalCoins"), 600);
    EXPECT_EQ(Store::GetString("LastSavedTime"), "1/2/2027 9:00:00 AM");
}

// Runs in a child process: sets fail on a full disk (a file size limit stands in for it),
// then the disk has room again and the next commit of progress writes them.
[[noreturn]] void RetryChild(const fs::path& file) {
    auto check = [](bool ok, int code) {
        if (!ok) {
            std::_Exit(code);
        }
    };
    check(Store::Open(file), 10);
    Store::SetInt("TotalCoins", 300);
    check(Store::CommitProgress(), 11);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1, RLIM_INFINITY};
    check(setrlimit(RLIMIT_FSIZE, &limit) == 0, 12);
    Store::SetInt("TotalCoins", 600);
    Store::SetString("big", std::string(100000, 'x'));
    check(!Store::CommitProgress(), 13);
    check(!Store::UnsavedReason().empty(), 14);
    limit.rlim_cur = RLIM_INFINITY;
    check(setrlimit(RLIMIT_FSIZE, &limit) == 0, 15);
    check(Store::CommitProgress(), 16);
    check(Store::UnsavedReason().empty(), 17);
    std::_Exit(0);
}

TEST_F(PreferenceStoreTest, FailedSetsAreWrittenAgainByTheNextCommit) {
    const fs::path file = dir_ / "prefs.sqlite";
    EXPECT_EXIT(RetryChild(file), ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(Store::Open(file));
    EXPECT_EQ(Store::GetInt("TotalCoins"), 600);
    EXPECT_EQ(Store::GetString("big").size(), 100000u);
}

// Every file in a folder, by name, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        files[entry.path().filename().string()] = ReadAll(entry.path());
    }
    return files;
}

// Makes a folder read-only: what is in it can be read, nothing created or removed. For root,
// immutable.
bool MakeFolderReadOnly(const fs::path& dir, bool readOnly) {
    if (geteuid() != 0) {
        fs::permissions(
            dir, readOnly ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        return true;
    }
    return LockFolder(dir, readOnly);
}

// A store that cannot be written where it lies is still read, its log replayed in memory:
// the player sees the stored progress, is told that saving is off, and the run plays on in
// memory without writing a byte. Root ignores permission bits, so for root the file or
// folder is made immutable (which the kernel refuses to write for root too); rows whose
// lock this machine cannot make are left out, and the explicit read-only open, which takes
// the same path, runs everywhere.
TEST_F(PreferenceStoreTest, ReadOnlyStoreShowsTheStoredProgressAndWritesNothing) {
    enum class Lock { OpenedReadOnly, File, Folder };
    const struct {
        const char* name;
        Lock lock;
        bool killed;      // the last run was killed: its latest sets are only in the log
        bool damagedLog;  // and a frame of that log is damaged
    } cases[] = {
        {"opened read-only", Lock::OpenedReadOnly, false, false},
        {"opened read-only, log of a killed run", Lock::OpenedReadOnly, true, false},
        {"read-only file", Lock::File, false, false},
        {"read-only file, log of a killed run", Lock::File, true, false},
        {"read-only folder", Lock::Folder, false, false},
        {"read-only folder, log of a killed run", Lock::Folder, true, false},
        {"read-only folder, damaged log", Lock::Folder, true, true},
    };
    int ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / "locked";
        fs::remove_all(dir);
        const fs::path file = dir / "prefs.sqlite";
        {
            const fs::path live = dir_ / "live" / "prefs.sqlite";
            fs::remove_all(live.parent_path());
            ASSERT_TRUE(Store::Open(live));
            Store::SetInt("TotalCoins", 300);
            Store::SetInt("lockFrom", 1);
            ASSERT_TRUE(Store::CommitProgress());
            if (c.killed) {
                Store::SetInt("TotalCoins", 600);
                Store::SetString("UserName", "Ana");
            }
            CopyAsKilled(live, file);
            Store::Close();
        }
        if (c.damagedLog) {
            std::string log = ReadAll(LogOf(file));
            log[kLogHeader + 24 + 10] ^= 0x5a;
            testsupport::WriteFileBytes(LogOf(file), log);
        }
        const std::map<std::string, std::string> before = Snapshot(dir);
        const bool locked = c.lock == Lock::File ? MakeReadOnly(file, true)
                            : c.lock == Lock::Folder
                                ? MakeFolderReadOnly(dir, true) && MakeReadOnly(file, true) &&
                                      (!c.killed || MakeReadOnly(LogOf(file), true))
                                : true;
        if (!locked) {
            MakeReadOnly(file, false);
            MakeFolderReadOnly(dir, false);
            std::printf("[ SKIPPED  ] %s: cannot make it read-only here\n", c.name);
            continue;
        }
        (void)Store::TakeNotices();
        const bool opened =
            Store::Open(file, c.lock == Lock::OpenedReadOnly ? Store::Access::ReadOnly
                                                             : Store::Access::ReadWrite);
        const bool readOnly = Store::IsReadOnly();
        const std::int32_t coins = Store::GetInt("TotalCoins");
        const std::int32_t unlocked = Store::GetInt("lockFrom");
        const std::string name = Store::GetString("UserName");
        const std::vector<std::string> notices = Store::TakeNotices();
        // The run plays on in memory.
        Store::SetInt("TotalCoins", coins + 300);
        const std::int32_t played = Store::GetInt("TotalCoins");
        const bool committed = Store::CommitProgress();
        const std::string unsaved = Store::UnsavedReason();
        Store::Close();
        if (c.lock == Lock::Folder) {
            MakeFolderReadOnly(dir, false);
            MakeReadOnly(LogOf(file), false);
        }
        MakeReadOnly(file, false);
        ++ran;

        EXPECT_TRUE(opened);
        EXPECT_TRUE(readOnly);
        EXPECT_EQ(coins, c.killed && !c.damagedLog ? 600 : 300);
        EXPECT_EQ(unlocked, 1);
        EXPECT_EQ(name, c.killed && !c.damagedLog ? "Ana" : "");
        EXPECT_EQ(CountNotices(notices, "Saving is off"), 1u);
        EXPECT_EQ(CountNotices(notices, "save log is damaged"), c.damagedLog ? 1u : 0u);
        EXPECT_EQ(notices.size(), c.damagedLog ? 2u : 1u);
        EXPECT_EQ(played, coins + 300);
        EXPECT_FALSE(committed);
        EXPECT_NE(unsaved.find("saving is off"), std::string::npos) << unsaved;
        EXPECT_EQ(Snapshot(dir), before) << "the read-only store wrote to its folder";
    }
    EXPECT_GE(ran, 2);
}

// The commit hook (the browser build's write-back to lasting storage) runs once per commit
// of progress that reached the file: not for ordinary sets, not for memory-only stores.
int commits = 0;
void CountCommit() {
    ++commits;
}

TEST_F(PreferenceStoreTest, TheCommitHookRunsAfterEachCommitOfProgress) {
    commits = 0;
    Store::SetCommitHook(&CountCommit);
    Store::SetInt("memory", 1);
    EXPECT_FALSE(Store::CommitProgress()) << "no file yet";
    EXPECT_EQ(commits, 0);
    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    Store::SetInt("coins", 100);
    Store::SetString("name", "Mira");
    EXPECT_EQ(commits, 0) << "ordinary sets wait for the next commit";
    ASSERT_TRUE(Store::CommitProgress());
    EXPECT_EQ(commits, 1);
    Store::SetCommitHook(nullptr);
    Store::SetInt("coins", 300);
    ASSERT_TRUE(Store::CommitProgress());
    EXPECT_EQ(commits, 1);
}

// The store holds the file's lock while open, so no other connection or process (a second
// game instance) can write under the values it has cached.
TEST_F(PreferenceStoreTest, OpenStoreKeepsOtherConnectionsOut) {
    const fs::path file = dir_ / "prefs.sqlite";
    // The second instance is forked before the store opens: no connection crosses the fork.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        char c = 0;
        // Waits for the parent's byte, which is sent once the parent has the store open. Without
        // this wait the child might get the lock first.
        if (read(go[0], &c, 1) != 1) {
            std::_Exit(3);
        }
        const bool opened = Store::Open(file);
        Store::SetInt("k", 2);
        const bool reported = CountLog(LogLevel::Error, file.string()) == 1;
        // Exit code 0 needs all three: the open failed, it was reported once, and the child's own
        // value can be read from memory. _Exit keeps the child from going on into the rest of the
        // test run.
        std::_Exit(!opened && reported && Store::GetInt("k") == 2 ? 0 : 1);
    }
    ASSERT_TRUE(Store::Open(file));
    Store::SetInt("k", 1);
    // Sent after Open() and the set, so the child meets a store that is already locked and holds a
    // value.
    ASSERT_EQ(write(go[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    close(go[0]);
    close(go[1]);

    sqlite3* other = nullptr;
    // Opening succeeds even now, because SQLite does not touch the file's locks until the first
    // statement; the busy answer comes from the query.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr),
              SQLITE_BUSY);
    Store::Close();
    // The same connection gets through once the store is closed, so it was the store's lock that
    // kept it out.
    EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(Store::Open(file));
    // The parent's 1, not the 2 the second process set for itself.
    EXPECT_EQ(Store::GetInt("k"), 1);
}

TEST_F(PreferenceStoreTest, ConcurrentSetsAndGetsAreAllKept) {
    const fs::path file = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Store::Open(file));
    constexpr int kThreads = 4;
    constexpr int kWrites = 200;
    std::vector<std::thread> threads;
    // Each thread writes 200 keys of its own and keeps overwriting one that all share, so both
    // separate and contested writes meet. The 800 separate keys are checked one by one after
    // reopening.
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                Store::SetInt(key, i);
                Store::SetInt("shared", i);
                // Reads back while other threads are writing. ADD_FAILURE records the problem and
                // lets the thread go on.
                if (Store::GetInt(key, -1) != i) {
                    ADD_FAILURE() << key;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        // Every thread has to end before Close(), or a late set would go to a store that is no
        // longer on the file.
        thread.join();
    }
    Store::Close();
    ASSERT_TRUE(Store::Open(file));
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(Store::GetInt("t" + std::to_string(t) + "_" + std::to_string(i), -1), i);
        }
    }
    EXPECT_TRUE(Store::HasKey("shared"));
}

// --- Kill storm --------------------------------------------------------------------------

constexpr std::int32_t kOpenedReport = -1;

// The letter tells the kind of value and follows from the index: round 2, index 5 gives 5 % 4 = 1
// and so "r2f5". Indexes with remainder 3 go to the shared key of MixedKey instead.
std::string StormKey(int round, std::int32_t index) {
    static constexpr char kTags[] = {'i', 'f', 's', 'm'};
    return "r" + std::to_string(round) + kTags[index % 4] + std::to_string(index);
}
std::string MixedKey(int round) {
    return "Mixed" + std::to_string(round);
}

// Runs in a child process: writes without pause and reports, through the pipe, the index
// of every write that has returned. Every fourth write flips the kind of one shared key.
[[noreturn]] void StormChild(const fs::path& file, int round, int fd) {
    alarm(30);  // never outlive a parent that died
    auto report = [fd](std::int32_t index) {
        // A pipe takes a write this small whole or not at all, so a kill cannot leave half an
        // index behind.
        if (write(fd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) {
            std::_Exit(3);
        }
    };
    if (!Store::Open(file)) {
        std::_Exit(2);
    }
    // Tells the parent that opening is over, so that it can time the kill to fall among the
    // writes.
    report(kOpenedReport);
    for (std::int32_t i = 0;; ++i) {
        switch (i % 4) {
            case 0:
                Store::SetInt(StormKey(round, i), i);
                break;
            case 1:
                Store::SetFloat(StormKey(round, i), static_cast<float>(i) + 0.5f);
                break;
            case 2:
                Store::SetString(StormKey(round, i), "value " + std::to_string(i));
                break;
            default:
                // Index 3 gives 3 / 4 = 0, which is even, so an int is stored; index 7 gives 1 and
                // a string, index 11 an int again.
                if (i / 4 % 2 == 0) {
                    Store::SetInt(MixedKey(round), i);
                } else {
                    Store::SetString(MixedKey(round), std::to_string(i));
                }
                break;
        }
        // Sent after the set has returned, never before, so an index in the pipe stands for a
        // finished write. A kill between the two leaves at most one write that was made but not
        // reported.
        report(i);
    }
}

// Reads whole 4-byte reports until the deadline or the end of the pipe.
void ReadReports(int fd, std::vector<std::int32_t>& reports, std::string& pending,
                 std::chrono::steady_clock::time_point deadline, bool untilOpened) {
    // One read may bring many reports or end inside one. The rest stays in the caller's `pending`,
    // so the next call goes on where this one stopped.
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return;
        }
        pollfd p{fd, POLLIN, 0};
        // On a timeout or an interrupting signal the loop goes round again, and the deadline check
        // above decides whether to stop.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // The end of the pipe: the child is gone and its end is closed.
        if (n <= 0) {
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        while (pending.size() >= sizeof(std::int32_t)) {
            std::int32_t index = 0;
            // Copied out byte by byte, because the buffer need not be aligned for an integer.
            std::memcpy(&index, pending.data(), sizeof index);
            pending.erase(0, sizeof index);
            reports.push_back(index);
            // Stops right after the opening report; reports already read behind it wait in
            // `pending` for the next call.
            if (untilOpened && index == kOpenedReport) {
                return;
            }
        }
    }
}

// Checks one round's values up to the last reported index; -1 means that no write was reported, so
// nothing is checked. A failed ASSERT leaves this function only, so the caller has to ask whether
// one occurred.
void CheckRound(int round, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        const std::string key = StormKey(round, i);
        switch (i % 4) {
            case 0:
                ASSERT_EQ(Store::GetInt(key, -1), i) << key;
                break;
            case 1:
                ASSERT_EQ(Store::GetFloat(key, -1.0f), static_cast<float>(i) + 0.5f) << key;
                break;
            case 2:
                ASSERT_EQ(Store::GetString(key), "value " + std::to_string(i)) << key;
                break;
            default:
                break;
        }
    }
    // The shared key holds the last reported flip, or the one write in flight at the kill.
    const std::int32_t lastFlip = last < 3 ? -1 : last - (last - 3) % 4;
    if (lastFlip < 0) {
        return;
    }
    const std::string key = MixedKey(round);
    // A getter of the wrong kind returns its default, and -1 is never written, so this tells which
    // kind is stored.
    const bool isInt = Store::GetInt(key, -1) != -1;
    const std::int32_t stored =
        isInt ? Store::GetInt(key) : std::atoi(Store::GetString(key, "-1").c_str());
    // With last = 10 the key may hold 7, or 11 if that write was under way at the kill. With last
    // = 9 it must be 7, since write 10 goes to a key of its own.
    ASSERT_TRUE(stored == lastFlip || (stored == last + 1 && stored % 4 == 3))
        << key << " = " << stored;
    // The kind must belong to the number found: 7 was written as a string, 11 as an int. A
    // mismatch would mean that half of a change was kept.
    ASSERT_EQ(isInt, stored / 4 % 2 == 0) << key << " has the wrong kind";
}

TEST_F(PreferenceStoreTest, KillStormKeepsEveryReturnedWrite) {
    const fs::path file = dir_ / "storm.sqlite";
    const unsigned seed = std::random_device{}();
    // Shown when a check fails, so that the same delays can be drawn again; the exact moment of a
    // kill still depends on the machine.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::vector<std::int32_t> lastOfRound;
    std::int64_t total = 0;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_FALSE(Store::IsOpen());  // no connection may cross the fork
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            StormChild(file, round, fds[1]);
        }
        // The parent has to close its own copy of the writing end, or the pipe would never end
        // after the child's death and the last read would run to its deadline.
        close(fds[1]);

        // Most rounds kill while writing; every fifth may kill while the child opens the
        // store and recovers the previous round's log.
        std::vector<std::int32_t> reports;
        std::string pending;
        const auto start = std::chrono::steady_clock::now();
        // Rounds 4, 9, 14 and 19 skip this wait and count their delay from the start of the child.
        // Round 0 does wait, so the file exists before the first kill.
        if (round % 5 != 4) {
            ReadReports(fds[0], reports, pending, start + std::chrono::seconds(20), true);
        }
        // At least 1 ms and at most 100 ms after the store has opened, or from 0 ms in the rounds
        // that aim at the opening itself.
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<int>(round % 5 == 4 ? 0 : 1000, 100000)(random));
        ReadReports(fds[0], reports, pending, std::chrono::steady_clock::now() + delay, false);
        kill(child, SIGKILL);
        // Reports sent before the kill may still be in the pipe, and they stand for writes that
        // must be found. The end of the pipe normally stops this read; the five seconds are a cap.
        ReadReports(fds[0], reports, pending,
                    std::chrono::steady_clock::now() + std::chrono::seconds(5), false);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that left through one of its own exit codes or its alarm was not cut off in its
        // work, so the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself, status " << status;

        std::int32_t last = -1;
        for (std::int32_t index : reports) {
            if (index != kOpenedReport) {
                // The indexes must follow each other without a gap from 0, or the last one would
                // not stand for all writes before it.
                ASSERT_EQ(index, last + 1);
                last = index;
            }
        }
        lastOfRound.push_back(last);
        total += last + 1;

        // Done on a separate connection before the store opens the file, so what is checked is the
        // state the kill left, without repairs by the store.
        ASSERT_EQ(IntegrityCheck(file), "ok");
        ASSERT_TRUE(Store::Open(file));
        // Goes through the earlier rounds again as well: recovering from this kill must not lose
        // what was saved long before it.
        for (int r = 0; r <= round; ++r) {
            CheckRound(r, lastOfRound[static_cast<std::size_t>(r)]);
            if (HasFatalFailure()) {
                return;
            }
        }
        Store::Close();
    }
    // Guards against a run that passes because the children were killed before they wrote much.
    EXPECT_GT(total, 1000) << "too few writes to exercise the store";
}

}  // namespace
}  // namespace engine
