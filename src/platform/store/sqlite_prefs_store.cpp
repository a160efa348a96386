#include "platform/store/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

int Exec(sqlite3* db, const char* sql, std::string& reason) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) reason = sqlite3_errmsg(db);
    return rc;
}

// The first column of the first row as text ("" when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string& out, std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    out.clear();
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            if (auto* text = sqlite3_column_text(statement, 0)) out = reinterpret_cast<const char*>(text);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) reason = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc;
}

// Schema text compared without regard to spacing or case.
std::string Normalized(std::string sql) {
    std::erase_if(sql, [](unsigned char c) { return std::isspace(c); });
    std::transform(sql.begin(), sql.end(), sql.begin(), [](unsigned char c) { return std::tolower(c); });
    return sql;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves the file and its journal files aside; returns the new name, or "" if it could not.
std::string MoveAside(const std::string& path) {
    std::string aside = path + ".corrupt-" + UtcStamp();
    for (int n = 2; fs::exists(aside); ++n) aside = path + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("cannot move the unusable save file " + path + " aside: " + ec.message());
        return "";
    }
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    return aside;
}

}  // namespace

std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(const std::string& path) {
    std::error_code ec;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    int rc = SQLITE_OK;
    std::string reason;
    MemoryPrefsStore readable;
    if (auto store = TryOpen(path, rc, reason, readable)) return store;
    // A save another program holds is not broken: leave it alone.
    const bool inUse = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    if (!inUse && fs::exists(path)) {
        const std::string aside = MoveAside(path);
        if (!aside.empty()) {
            Log::Warn("save file " + path + " is unusable (" + reason + "); moved it to " + aside +
                      " and starting a fresh save");
            MemoryPrefsStore none;
            if (auto store = TryOpen(path, rc, reason, none)) {
                store->Adopt(readable);
                return store;
            }
        }
    }
    Log::Error("cannot use save file " + path + " (" + reason + "); progress will not be saved this session");
    return std::make_unique<MemoryPrefsStore>();
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::TryOpen(const std::string& path, int& rc, std::string& reason,
                                                             MemoryPrefsStore& readable) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db, path));  // closes db on failure
    if (rc != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return nullptr;
    }
    // Until the file proves sound, closing must not fold its journal into it: whatever is
    // moved aside stays as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    rc = store->Connect(reason);
    if (rc == SQLITE_READONLY) readable = std::move(store->cache_);
    if (rc != SQLITE_OK) return nullptr;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

SqlitePrefsStore::~SqlitePrefsStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
}

int SqlitePrefsStore::Connect(std::string& reason) {
    sqlite3_busy_timeout(db_, 2000);
    std::string mode;
    int rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode, reason);
    if (rc == SQLITE_OK && mode != "wal")
        Log::Warn("save file " + path_ + " runs without a WAL journal (" + mode + ")");
    if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA synchronous=NORMAL", reason);
    if (rc == SQLITE_OK) rc = CheckContents(reason);
    if (rc == SQLITE_OK) rc = Prepare();
    if (rc == SQLITE_OK) rc = Load();
    if (rc == SQLITE_OK) rc = ProbeWrite(reason);
    if (rc != SQLITE_OK && reason.empty()) reason = sqlite3_errmsg(db_);
    return rc;
}

// A file can read well and still refuse every write (a header that marks it read-only, a
// file without write permission): the game would then lose each win in silence. A write
// that changes nothing finds out at open.
int SqlitePrefsStore::ProbeWrite(std::string& reason) {
    const int rc = Exec(db_, "DELETE FROM prefs WHERE 0", reason);
    if (rc == SQLITE_OK) return rc;
    reason = "it refuses writes: " + reason;
    return (rc & 0xff) == SQLITE_READONLY ? SQLITE_READONLY : rc;
}

// The values of a save that had to be moved aside though it read well.
void SqlitePrefsStore::Adopt(const MemoryPrefsStore& values) {
    if (values.values().empty()) return;
    for (const auto& [key, value] : values.values()) Set(key, value);
    Log::Info("kept the " + std::to_string(values.values().size()) + " values of the old save in " + path_);
}

// Accepts a sound file holding our table, or an empty database (then makes the table).
// The full integrity check, not quick_check: a table whose keys are out of order passes
// quick_check, and then a delete misses its row and the value comes back at the next
// launch. The file is small, so the full check costs little.
int SqlitePrefsStore::CheckContents(std::string& reason) {
    std::string text;
    int rc = QueryText(db_, "PRAGMA integrity_check", text, reason);
    if (rc == SQLITE_OK && text != "ok") {
        reason = "integrity check failed: " + text;
        return SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK) rc = QueryText(db_, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", text, reason);
    if (rc != SQLITE_OK) return rc;
    if (!text.empty()) {
        if (Normalized(text) == Normalized(kSchema)) return SQLITE_OK;
        reason = "the prefs table has an unexpected layout";
        return SQLITE_CORRUPT;
    }
    rc = QueryText(db_, "SELECT count(*) FROM sqlite_schema", text, reason);
    if (rc == SQLITE_OK && text != "0") {
        reason = "not a save file: it holds other tables";
        return SQLITE_CORRUPT;
    }
    return rc == SQLITE_OK ? Exec(db_, kSchema, reason) : rc;
}

int SqlitePrefsStore::Prepare() {
    int rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr);
    return rc;
}

int SqlitePrefsStore::Load() {
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), sqlite3_column_bytes(rows, 0));
        const std::string kind(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
        if (kind == "int") {
            // Beyond 32 bits reads as the nearest int, not as whatever the low bits say.
            cache_.Set(key, static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(rows, 2), INT_MIN, INT_MAX)));
        } else if (kind == "float") {
            cache_.Set(key, static_cast<float>(sqlite3_column_double(rows, 2)));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
            cache_.Set(key, std::string(text ? text : "", sqlite3_column_bytes(rows, 2)));
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(rows);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const PrefValue* SqlitePrefsStore::Find(const std::string& key) const { return cache_.Find(key); }

void SqlitePrefsStore::Set(const std::string& key, PrefValue value) {
    const PrefValue* old = cache_.Find(key);
    if (old && *old == value && !unsaved_.contains(key)) return;  // nothing changes
    cache_.Set(key, std::move(value));
    Persist(key);
}

void SqlitePrefsStore::Delete(const std::string& key) {
    if (!cache_.Find(key) && !unsaved_.contains(key)) return;
    cache_.Delete(key);
    Persist(key);
}

void SqlitePrefsStore::DeleteAll() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : cache_.values()) keys.push_back(key);
    cache_.DeleteAll();
    if (Commit(deleteAll_, "the removal of all keys")) {
        unsaved_.clear();
        return;
    }
    unsaved_.insert(keys.begin(), keys.end());
}

// A change that could not be saved (disk full, the file locked for a moment) stays in memory
// and is tried again with every later write, so a value set once is not lost for good.
void SqlitePrefsStore::Persist(const std::string& key) {
    if (!Write(key)) {
        unsaved_.insert(key);
        return;
    }
    unsaved_.erase(key);
    while (!unsaved_.empty() && Write(*unsaved_.begin())) unsaved_.erase(unsaved_.begin());
}

// Saves the key as memory has it: its value, or its removal.
bool SqlitePrefsStore::Write(const std::string& key) {
    const PrefValue* value = cache_.Find(key);
    if (!value) {
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Commit(delete_, "the removal of key " + key);
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, PrefKindName(*value), -1, SQLITE_STATIC);
    if (auto* i = std::get_if<int>(value))
        sqlite3_bind_int(upsert_, 3, *i);
    else if (auto* f = std::get_if<float>(value))
        sqlite3_bind_double(upsert_, 3, *f);
    else
        sqlite3_bind_text(upsert_, 3, std::get<std::string>(*value).data(),
                          static_cast<int>(std::get<std::string>(*value).size()), SQLITE_STATIC);
    return Commit(upsert_, "key " + key);
}

// Runs one change as its own transaction; a failure is logged.
bool SqlitePrefsStore::Commit(sqlite3_stmt* statement, const std::string& what) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) Log::Error("could not save " + what + " to " + path_ + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

}  // namespace engine
