#include "engine/io/PreferenceStore.h"

#include <sqlite3.h>

#include <atomic>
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

void CloseConnection(Store& s) {
    sqlite3_finalize(s.upsert);
    s.upsert = nullptr;
    if (s.db != nullptr) {
        sqlite3_close(s.db);
        s.db = nullptr;
    }
    s.file.clear();
}

enum class OpenStatus { Ok, NotAStore, Failed };

OpenStatus StatusOf(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenStatus::NotAStore
                                                                 : OpenStatus::Failed;
}

// SQLite takes a file shorter than one page for an empty database and writes a new one over
// it, and reads a file cut short inside its last page as if nothing were missing, so a
// damaged or cut-short file must be recognised before SQLite opens it. An empty file is a new
// store; anything else must start with the SQLite header and hold whole pages, at least as
// many as the header announces (when its count is valid).
bool LooksLikeStore(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return true;  // missing (a new store), or not a file: opening it reports that
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) {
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

// Opens the file into s (whose connection is closed). On failure s is unchanged and why
// says what went wrong.
OpenStatus TryOpen(Store& s, const std::filesystem::path& file, std::string& why) {
    if (!LooksLikeStore(file, why)) {
        return OpenStatus::NotAStore;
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
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // A file that cannot be written is still read, so the player's progress shows; its
    // sets fail and are reported once.
    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    std::string result;
    if (!readOnly) {
        // Exclusive locking, set before the log is first used, keeps the log index in process
        // memory and holds the file's lock from open to close: a commit then costs no lock
        // calls, and a second process (another game instance) cannot open the file and write
        // under the values this one has cached. Small pages suit a table of short rows and halve
        // the bytes written per commit. The page size only applies to a new file.
        if ((rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA page_size=1024", nullptr,
                               nullptr, nullptr)) != SQLITE_OK) {
            return fail(rc);
        }
        if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", result)) != SQLITE_OK) {
            return fail(rc);
        }
        if (result != "wal") {
            // Where the log cannot be used the rollback journal is kept: as safe, only slower.
            Log::Warning("Preferences: " + Quoted(file) +
                         " cannot use a write-ahead log (journal " + result + ")");
        }
        if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) !=
            SQLITE_OK) {
            return fail(rc);
        }
    }
    if ((rc = QueryText(db, "PRAGMA quick_check", result)) != SQLITE_OK) {
        return fail(rc);
    }
    if (result != "ok") {
        why = "damaged (" + result + ")";
        sqlite3_close(db);
        return OpenStatus::NotAStore;
    }
    if (!readOnly) {
        rc = sqlite3_exec(
            db,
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
    if (readOnly) {
        Log::Error("Preferences: " + Quoted(file) +
                   " is read-only; changes are kept in memory until the game closes");
        s.notices.push_back(
            "Your progress cannot be saved: the save file is read-only. Changes are kept until "
            "the game closes.");
        s.reportedFailures.insert(SQLITE_READONLY);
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

// Moves a file that is not a readable store, with its write-ahead log, out of the way so
// that a new store can start while the old one is kept for inspection or recovery.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        aside = file;
        aside += n == 0 ? ".corrupt" : ".corrupt" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) {
            break;
        }
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        return false;
    }
    // A stale log must never be replayed into the new store.
    std::filesystem::path wal = file;
    wal += "-wal";
    std::filesystem::path asideWal = aside;
    asideWal += "-wal";
    std::filesystem::rename(wal, asideWal, ec);
    std::filesystem::path shm = file;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
    return true;
}

void ReportWriteFailure(Store& s, int rc) {
    if (s.reportedFailures.insert(rc & 0xff).second) {
        Log::Error("Preferences: cannot save to " + Quoted(s.file) + ": " + sqlite3_errmsg(s.db) +
                   "; changes are kept in memory until the game closes");
        s.notices.push_back(std::string("Your progress cannot be saved right now (") +
                            sqlite3_errmsg(s.db) +
                            "). Changes are kept until the game closes; free some space on "
                            "the device to save again.");
    }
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
    StoredValue* cached = nullptr;
    if (auto it = s.values.find(key); it != s.values.end()) {
        it->second = std::forward<T>(value);
        cached = &it->second;
    } else {
        cached = &s.values.emplace(std::string(key), std::forward<T>(value)).first->second;
    }
    if (s.upsert == nullptr) {
        return;
    }
    // Bound text is not copied: the statement is reset before the function returns.
    // A default string_view has no data pointer, which SQLite would bind as NULL.
    const char* keyData = key.data() != nullptr ? key.data() : "";
    sqlite3_bind_text(s.upsert, 1, keyData, static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(cached)) {
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(s.upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(cached)) {
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(s.upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& text = std::get<std::string>(*cached);
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(Kind::String));
        sqlite3_bind_text(s.upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(s.upsert);
    sqlite3_reset(s.upsert);
    if (rc != SQLITE_DONE) {
        ReportWriteFailure(s, rc);
    } else if (Hook hook = CommitHook().load()) {
        hook();
    }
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

bool PreferenceStore::Open(const std::filesystem::path& file) {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    CloseConnection(s);
    s.values.clear();
    s.reportedFailures.clear();

    auto fallBack = [&](const std::string& why) {
        Log::Error("Preferences: cannot open " + Quoted(file) + ": " + why +
                   "; progress will not be saved this run");
        s.notices.push_back(
            "Your saved progress cannot be opened, so the game runs with default settings and "
            "will not save this time (" +
            why + ").");
        return false;
    };
    if (file.empty()) {
        return fallBack("no file name");
    }
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            return fallBack("cannot create its folder (" + ec.message() + ")");
        }
    }
    std::string why;
    OpenStatus status = TryOpen(s, file, why);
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
        status = TryOpen(s, file, why);
    }
    if (status != OpenStatus::Ok) {
        return fallBack(why);
    }
    return true;
}

void PreferenceStore::Close() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    CloseConnection(s);
    s.values.clear();
    s.reportedFailures.clear();
}

bool PreferenceStore::IsOpen() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.db != nullptr;
}

std::filesystem::path PreferenceStore::File() {
    Store& s = TheStore();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.file;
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
