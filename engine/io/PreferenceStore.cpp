#include "engine/io/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/WriteAheadLog.h"

namespace engine {
namespace {

// The kind column's values; they are part of the file format.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

using StoredValue = std::variant<std::int32_t, float, std::string>;
using StoredValueMap = std::map<std::string, StoredValue, std::less<>>;

// Opening waits this long for another process (a second game instance, a tool) to release
// the file; the game opens the store on its main thread, so the wait is kept short.
constexpr int kBusyTimeoutMs = 250;
constexpr int kSchemaVersion = 1;

struct Store {
    std::mutex mutex;
    StoredValueMap values;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::filesystem::path file;
    // The file was read but is not written: every set stays in memory.
    bool readOnly = false;
    // Why no set of this run reaches the file (it could not be opened, or only read); empty
    // while a connection takes them.
    std::string savingOff;
    // Keys whose latest set could not be written, and SQLite's word for the latest failure;
    // a commit of progress writes them again.
    std::set<std::string, std::less<>> unsaved;
    std::string lastFailure;
    std::set<int> reportedFailures;    // primary SQLite result codes already logged
    std::vector<std::string> notices;  // for the player, not taken yet
};

// Never destroyed: components may still read or write preferences from static destructors.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

std::string Quoted(const std::filesystem::path& file) {
    std::string text = file.string();
    text.insert(text.begin(), '"');
    text.push_back('"');
    return text;
}

// Closes the connection and forgets the run's state: the store is then empty, in memory.
void Reset(Store& s) {
    sqlite3_finalize(s.upsert);
    s.upsert = nullptr;
    if (s.db != nullptr) {
        sqlite3_close(s.db);
        s.db = nullptr;
    }
    s.file.clear();
    s.values.clear();
    s.readOnly = false;
    s.savingOff.clear();
    s.unsaved.clear();
    s.lastFailure.clear();
    s.reportedFailures.clear();
}

// NotAStore: the file's bytes are not a readable store. CannotWrite: SQLite cannot open
// or prepare it for writing here (read-only file, folder or disk, no room for its log), but
// its bytes may still be read.
enum class OpenStatus { Ok, NotAStore, CannotWrite, Failed };

OpenStatus StatusOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenStatus::NotAStore;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_PERM:
            return OpenStatus::CannotWrite;
        default:
            return OpenStatus::Failed;
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Why the store cannot be written where it lies, or "" when it can. The kernel's own answer
// (access), which holds for root too: permission bits do not stop root, but an immutable
// file or folder and a read-only disk do, and access says so.
std::string WhyReadOnly(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const auto explain = [](const char* what) {
        if (errno == EROFS) {
            return std::string("the disk is read-only");
        }
        return std::string(what) +
               (errno == EACCES || errno == EPERM
                    ? std::string(" is read-only")
                    : " cannot be written (" + std::string(std::strerror(errno)) + ")");
    };
    if (access(folder.c_str(), W_OK) != 0) {
        return explain("its folder");
    }
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && access(file.c_str(), W_OK) != 0) {
        return explain("the file");
    }
    return {};
}

// SQLite takes a file shorter than one page for an empty database and writes a new one over
// it, and reads a file cut short inside its last page as if nothing were missing, so a
// damaged or cut-short file must be recognised before SQLite opens it. An empty file is a new
// store; anything else must start with the SQLite header and hold whole pages, at least as
// many as the header announces (when its count is valid).
bool LooksLikeStore(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    std::size_t checkedSize = 0;
    bool missing = false;
    std::string refused;
    if (!FileReader::Check(file, FileReader::Kind::Store, checkedSize, missing, refused)) {
        return true;  // missing (a new store), or refused: CanOpenStore reports that
    }
    const std::uintmax_t size = checkedSize;
    if (size == 0) {
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return true;  // unreadable: opening it reports that
    }
    unsigned char header[100] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto cutShort = [&] {
        why = "cut short at " + std::to_string(size) + " bytes";
        return false;
    };
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0) {
        if (got < 16 && std::memcmp(header, "SQLite format 3", got) == 0) {
            return cutShort();
        }
        why = "not a database";
        return false;
    }
    // A write-ahead log or a journal left by a run that was killed can hold the pages still
    // missing from the file (a checkpoint writes the first page before the file grows);
    // SQLite replays it on open, and the check after opening judges the result.
    for (const char* companion : {"-wal", "-journal"}) {
        std::filesystem::path log = file;
        log += companion;
        const std::uintmax_t logSize = std::filesystem::file_size(log, ec);
        if (!ec && logSize > 0) {
            return true;
        }
    }
    if (got < sizeof header) {
        return cutShort();
    }
    const auto be32 = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    const unsigned raw = unsigned{header[16]} << 8 | header[17];
    const std::uintmax_t pageSize = raw == 1 ? 65536u : raw;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
        why = "damaged (its page size is " + std::to_string(raw) + ")";
        return false;
    }
    if (size < pageSize || size % pageSize != 0) {
        return cutShort();
    }
    // The page count at offset 28 is valid when the change counter matches the copy at 92.
    if (be32(24) == be32(92) && be32(28) > size / pageSize) {
        return cutShort();
    }
    return true;
}

// Runs a statement and gives the first column of its first row (empty when none).
int QueryText(sqlite3* db, const char* sql, std::string& result) {
    result.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            if (const unsigned char* text = sqlite3_column_text(stmt, 0)) {
                result.assign(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
            }
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int LoadValues(sqlite3* db, StoredValueMap& values, int& unknownKinds) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        switch (static_cast<Kind>(sqlite3_column_int(stmt, 1))) {
            case Kind::Int: {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                const sqlite3_int64 lo = std::numeric_limits<std::int32_t>::min();
                const sqlite3_int64 hi = std::numeric_limits<std::int32_t>::max();
                values[std::move(key)] = static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
                break;
            }
            case Kind::Float:
                // SQLite stores NaN as NULL.
                values[std::move(key)] = sqlite3_column_type(stmt, 2) == SQLITE_NULL
                                             ? std::numeric_limits<float>::quiet_NaN()
                                             : static_cast<float>(sqlite3_column_double(stmt, 2));
                break;
            case Kind::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                values[std::move(key)] =
                    std::string(text != nullptr ? text : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
                break;
            }
            default:  // written by a newer version; left in the file untouched
                ++unknownKinds;
                break;
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A directory, device or pipe in the store's place, or a file far larger than any store, is
// left as it is and not opened: SQLite would block on a pipe or read a device without end.
bool CanOpenStore(const std::filesystem::path& file, std::string& why) {
    std::size_t size = 0;
    bool missing = false;
    return FileReader::Check(file, FileReader::Kind::Store, size, missing, why) || missing;
}

// Opens the file for reading and writing into s (which is reset). On failure s is unchanged
// and why says what went wrong.
OpenStatus TryOpen(Store& s, const std::filesystem::path& file, std::string& why) {
    if (!CanOpenStore(file, why)) {
        return OpenStatus::Failed;
    }
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int code) {
        why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        return StatusOf(code);
    };
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        why = "the file is read-only";
        sqlite3_close(db);
        return OpenStatus::CannotWrite;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Exclusive locking, set before the log is first used, keeps the log index in process
    // memory and holds the file's lock from open to close: a commit then costs no lock
    // calls, and a second process (another game instance) cannot open the file and write
    // under the values this one has cached. Small pages suit a table of short rows and halve
    // the bytes written per commit. The page size only applies to a new file.
    if ((rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA page_size=1024", nullptr,
                           nullptr, nullptr)) != SQLITE_OK) {
        return fail(rc);
    }
    std::string result;
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", result)) != SQLITE_OK) {
        return fail(rc);
    }
    if (result != "wal") {
        // Where the log cannot be used the rollback journal is kept: as safe, only slower.
        Log::Warning("Preferences: " + Quoted(file) + " cannot use a write-ahead log (journal " +
                     result + ")");
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) !=
        SQLITE_OK) {
        return fail(rc);
    }
    if ((rc = QueryText(db, "PRAGMA quick_check", result)) != SQLITE_OK) {
        return fail(rc);
    }
    if (result != "ok") {
        why = "damaged (" + result + ")";
        sqlite3_close(db);
        return OpenStatus::NotAStore;
    }
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    if (QueryText(db, "PRAGMA user_version", result) == SQLITE_OK && result == "0") {
        const std::string sql = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }

    StoredValueMap values;
    int unknownKinds = 0;
    if ((rc = LoadValues(db, values, unknownKinds)) != SQLITE_OK) {
        return fail(rc);
    }
    sqlite3_stmt* upsert = nullptr;
    rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    if (unknownKinds > 0) {
        Log::Warning("Preferences: " + Quoted(file) + " holds " + std::to_string(unknownKinds) +
                     " values of an unknown kind; they are ignored and kept");
    }
    s.db = db;
    s.upsert = upsert;
    s.file = file;
    s.values = std::move(values);
    return OpenStatus::Ok;
}

// Reads the store file and its log into memory without writing anything to the disk: the
// file's bytes, the log's committed frames replayed onto them as a checkpoint would, then
// the values read from that image in an in-memory database. For a file SQLite cannot open
// where it lies (a read-only folder cannot hold the log's index). `log` is the log as read
// before. On failure s is unchanged and why says what went wrong.
OpenStatus ReadImage(Store& s, const std::filesystem::path& file, const WriteAheadLog& log,
                     std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return OpenStatus::Failed;
    }
    constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 28;
    if (size > kMaxBytes) {
        why = "too large to be read (" + std::to_string(size) + " bytes)";
        return OpenStatus::Failed;
    }
    std::string image(static_cast<std::size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(image.data(), static_cast<std::streamsize>(image.size()))) {
        why = "it cannot be read";
        return OpenStatus::Failed;
    }
    if (!log.ApplyTo(image, why)) {
        why = "its write-ahead log cannot be replayed (" + why + ")";
        return OpenStatus::NotAStore;
    }
    StoredValueMap values;
    int unknownKinds = 0;
    if (!image.empty()) {
        // The in-memory database has no log: mark the image as a rollback-journal file.
        if (image.size() >= 20) {
            image[18] = 1;
            image[19] = 1;
        }
        sqlite3* db = nullptr;
        int rc =
            sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
        if (rc == SQLITE_OK && bytes == nullptr) {
            rc = SQLITE_NOMEM;
        }
        if (rc == SQLITE_OK) {
            std::memcpy(bytes, image.data(), image.size());
            const auto n = static_cast<sqlite3_int64>(image.size());
            rc = sqlite3_deserialize(db, "main", bytes, n, n,
                                     SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
            bytes = nullptr;  // freed by SQLite, also on failure
        }
        sqlite3_free(bytes);
        std::string result;
        if (rc == SQLITE_OK) {
            rc = QueryText(db, "PRAGMA quick_check", result);
        }
        OpenStatus status = OpenStatus::Ok;
        if (rc != SQLITE_OK) {
            why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            status =
                StatusOf(rc) == OpenStatus::NotAStore ? OpenStatus::NotAStore : OpenStatus::Failed;
        } else if (result != "ok") {
            why = "damaged (" + result + ")";
            status = OpenStatus::NotAStore;
        } else if (QueryText(db, "SELECT 1 FROM sqlite_master WHERE name='prefs'", result) ==
                       SQLITE_OK &&
                   result == "1" && (rc = LoadValues(db, values, unknownKinds)) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            status =
                StatusOf(rc) == OpenStatus::NotAStore ? OpenStatus::NotAStore : OpenStatus::Failed;
        }
        sqlite3_close(db);
        if (status != OpenStatus::Ok) {
            return status;
        }
    }
    if (unknownKinds > 0) {
        Log::Warning("Preferences: " + Quoted(file) + " holds " + std::to_string(unknownKinds) +
                     " values of an unknown kind; they are ignored");
    }
    s.file = file;
    s.readOnly = true;
    s.values = std::move(values);
    return OpenStatus::Ok;
}

// `base` + `suffix`, numbered ("1", "2", ...) when that name is taken.
std::filesystem::path FreeName(const std::filesystem::path& base, const std::string& suffix) {
    std::error_code ec;
    std::filesystem::path name;
    for (int n = 0; n < 1000; ++n) {
        name = WithSuffix(base, (n == 0 ? suffix : suffix + std::to_string(n)).c_str());
        if (!std::filesystem::exists(name, ec)) {
            break;
        }
    }
    return name;
}

// Copies a file and makes the copy reach the disk before the original may be changed.
bool CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string& why) {
    std::error_code ec;
    if (!std::filesystem::copy_file(from, to, ec)) {
        why = ec ? ec.message() : "the copy exists";
        return false;
    }
    bool synced = false;
    if (const int fd = open(to.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        synced = fsync(fd) == 0;
        close(fd);
    }
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
    if (const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        fsync(fd);
        close(fd);
    }
    if (!synced) {
        why = std::strerror(errno);
        std::filesystem::remove(to, ec);
    }
    return synced;
}

// Moves a file that is not a readable store, with its write-ahead log, out of the way so
// that a new store can start while the old one is kept for inspection or recovery.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    std::error_code ec;
    aside = FreeName(file, ".corrupt");
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        return false;
    }
    // A stale log must never be replayed into the new store.
    std::filesystem::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), ec);
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

void ReportWriteFailure(Store& s, int rc) {
    s.lastFailure = sqlite3_errmsg(s.db);
    if (s.reportedFailures.insert(rc & 0xff).second) {
        Log::Error("Preferences: cannot save to " + Quoted(s.file) + ": " + s.lastFailure +
                   "; changes are kept in memory until the game closes");
        s.notices.push_back("Your progress cannot be saved right now (" + s.lastFailure +
                            "). Changes are kept until the game closes; free some space on "
                            "the device to save again.");
    }
}

// Writes one value through the prepared statement; SQLite's result code.
int WriteRow(Store& s, std::string_view key, const StoredValue& value) {
    // Bound text is not copied: the statement is reset before the function returns.
    // A default string_view has no data pointer, which SQLite would bind as NULL.
    const char* keyData = key.data() != nullptr ? key.data() : "";
    sqlite3_bind_text(s.upsert, 1, keyData, static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(s.upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(s.upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(Kind::String));
        sqlite3_bind_text(s.upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(s.upsert);
    sqlite3_reset(s.upsert);
    return rc;
}

using Hook = void (*)();
std::atomic<Hook>& CommitHook() {
    static std::atomic<Hook> hook{nullptr};
    return hook;
}

template <typename T>
void Write(std::string_view key, T&& value) {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        it->second = std::forward<T>(value);
    } else {
        it = s.values.emplace(std::string(key), std::forward<T>(value)).first;
    }
    if (s.upsert == nullptr) {
        return;
    }
    if (const int rc = WriteRow(s, key, it->second); rc != SQLITE_DONE) {
        s.unsaved.insert(it->first);
        ReportWriteFailure(s, rc);
    } else if (auto failed = s.unsaved.find(key); failed != s.unsaved.end()) {
        s.unsaved.erase(failed);
    }
}

// Writes again, in one transaction, the values whose set failed earlier (a full disk may
// have room again); false when they still cannot be written.
bool WriteUnsaved(Store& s) {
    if (s.unsaved.empty()) {
        return true;
    }
    int rc = sqlite3_exec(s.db, "BEGIN", nullptr, nullptr, nullptr);
    for (auto key = s.unsaved.begin(); rc == SQLITE_OK && key != s.unsaved.end(); ++key) {
        if (auto it = s.values.find(*key); it != s.values.end()) {
            const int step = WriteRow(s, it->first, it->second);
            rc = step == SQLITE_DONE ? SQLITE_OK : step;
        }
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        ReportWriteFailure(s, rc);
        if (sqlite3_get_autocommit(s.db) == 0) {
            sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    }
    s.unsaved.clear();
    return true;
}

template <typename T, typename D>
auto Read(std::string_view key, D def) {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (auto it = s.values.find(key); it != s.values.end()) {
        if (const T* v = std::get_if<T>(&it->second)) {
            return T(*v);
        }
    }
    return T(def);
}

}  // namespace

bool PreferenceStore::Open(const std::filesystem::path& file, Access access) {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    Reset(s);

    auto fallBack = [&](const std::string& why) {
        Log::Error("Preferences: cannot open " + Quoted(file) + ": " + why +
                   "; progress will not be saved this run");
        s.notices.push_back(
            "Your saved progress cannot be opened, so the game runs with default settings and "
            "will not save this time (" +
            why + ").");
        s.savingOff = why;
        return false;
    };
    if (file.empty()) {
        return fallBack("no file name");
    }
    if (access == Access::ReadWrite && file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            return fallBack("cannot create its folder (" + ec.message() + ")");
        }
    }
    if (std::string refused; !CanOpenStore(file, refused)) {
        return fallBack(refused + "; it is left as it is");
    }
    std::string readOnly =
        access == Access::ReadOnly ? "it was opened for reading only" : WhyReadOnly(file);

    // Only read, nothing written: the progress shows and the run keeps its sets in memory.
    auto readOnlyOpen = [&](const WriteAheadLog& log) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            return fallBack("there is no store to read, and " + readOnly);
        }
        std::string why;
        if (!LooksLikeStore(file, why)) {
            return fallBack("the file is not a readable store (" + why +
                            ") and is left as it is, since " + readOnly);
        }
        if (ReadImage(s, file, log, why) != OpenStatus::Ok) {
            return fallBack(why);
        }
        s.savingOff = "saving is off: " + readOnly;
        Log::Error("Preferences: " + Quoted(file) + " is read but cannot be written (" + readOnly +
                   "); changes are kept in memory until the game closes");
        s.notices.push_back(
            "Saving is off: your saved progress was read, but it cannot be written here (" +
            readOnly + "). Changes are kept only until the game closes.");
        return true;
    };
    const std::filesystem::path walFile = WithSuffix(file, "-wal");
    auto tellDamagedLog = [&](const WriteAheadLog& log, const std::filesystem::path& kept) {
        Log::Error("Preferences: the write-ahead log " + Quoted(walFile) + " is damaged (" +
                   log.Why() + "); " +
                   (kept.empty() ? "it is left as it is" : "a copy was kept as " + Quoted(kept)));
        s.notices.push_back(
            "Part of your saved progress could not be read: the save log is damaged, so the "
            "game goes on from the last progress it could read. " +
            (kept.empty() ? std::string("The damaged log is left as it is.")
                          : "The damaged log was kept as " + Quoted(kept) + "."));
    };
    if (!readOnly.empty()) {
        WriteAheadLog log = WriteAheadLog::Read(walFile);
        if (log.GetState() == WriteAheadLog::State::Damaged) {
            tellDamagedLog(log, {});
        }
        return readOnlyOpen(log);
    }

    std::string why;
    OpenStatus status = OpenStatus::NotAStore;
    WriteAheadLog log;
    if (LooksLikeStore(file, why)) {
        // SQLite replays the log up to its first broken frame and truncates the rest: what it
        // would drop is copied aside first, and without a copy nothing is written over it.
        log = WriteAheadLog::Read(walFile);
        if (log.GetState() == WriteAheadLog::State::Damaged) {
            const std::filesystem::path kept = FreeName(walFile, ".corrupt");
            std::string copyWhy;
            if (!CopyDurably(walFile, kept, copyWhy)) {
                tellDamagedLog(log, {});
                readOnly = "its damaged log cannot be copied aside (" + copyWhy + ")";
                return readOnlyOpen(log);
            }
            tellDamagedLog(log, kept);
        }
        status = TryOpen(s, file, why);
    }
    if (status == OpenStatus::NotAStore) {
        std::filesystem::path aside;
        if (!MoveAside(file, aside)) {
            return fallBack("the file is not a readable store (" + why +
                            ") and cannot be moved aside");
        }
        Log::Error("Preferences: " + Quoted(file) + " is not a readable store (" + why +
                   "); it was moved to " + Quoted(aside) + " and a new store was started");
        s.notices.push_back(
            "Your saved progress was damaged and could not be read, so the game starts afresh. "
            "The damaged file was kept as " +
            Quoted(aside) + ".");
        log = WriteAheadLog{};
        status = TryOpen(s, file, why);
    }
    std::error_code ec;
    if (status == OpenStatus::CannotWrite && std::filesystem::is_regular_file(file, ec)) {
        readOnly = why;
        return readOnlyOpen(log);
    }
    if (status != OpenStatus::Ok) {
        return fallBack(why);
    }
    return true;
}

void PreferenceStore::Close() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    Reset(s);
}

bool PreferenceStore::IsOpen() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.db != nullptr || s.readOnly;
}

bool PreferenceStore::IsReadOnly() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.readOnly;
}

std::filesystem::path PreferenceStore::File() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.file;
}

bool PreferenceStore::CommitProgress() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (s.db == nullptr || !WriteUnsaved(s)) {
        return false;
    }
    // Copies the log into the file, syncing the log before and the file after, then empties
    // the log: what the log held no longer depends on it. With the rollback journal (where
    // the log could not be used) every commit is in the file already.
    const int rc =
        sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ReportWriteFailure(s, rc);
        return false;
    }
    // Where the data folder is itself a copy (the browser's storage), the copy is brought
    // up to date with the progress just made.
    if (Hook hook = CommitHook().load()) {
        hook();
    }
    return true;
}

std::string PreferenceStore::UnsavedReason() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.savingOff.empty()) {
        return s.savingOff;
    }
    // Before Open and after Close the store is in memory by design.
    return s.db == nullptr || s.unsaved.empty() ? std::string() : s.lastFailure;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t def) {
    return Read<std::int32_t>(key, def);
}

float PreferenceStore::GetFloat(std::string_view key, float def) {
    return Read<float>(key, def);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) {
    return Read<std::string>(key, def);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void PreferenceStore::SetCommitHook(void (*hook)()) {
    CommitHook() = hook;
}

std::vector<std::string> PreferenceStore::TakeNotices() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> taken;
    taken.swap(s.notices);
    return taken;
}

bool PreferenceStore::HasKey(std::string_view key) {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

}  // namespace engine
