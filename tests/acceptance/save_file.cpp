/*
 * Opens a save database directly with SQLite, reads its prefs table into maps, asks SQLite for an
 * integrity report, and writes integer rows. The readers go through OpenReadOnly and turn a null
 * handle into an empty map or an error text, while SetInts opens the file for writing and creates
 * it when absent. No connection outlives the call that opened it, so calls share no state beyond
 * the file itself.
 */
#include "save_file.h"

#include <sqlite3.h>

namespace {

// Read-only, so checking a file never changes it (nor folds its journal in).
sqlite3* OpenReadOnly(const std::filesystem::path& db, std::string& error) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and has to be
        // closed. It is null only when SQLite could not allocate it, and closing null does
        // nothing.
        error = handle ? sqlite3_errmsg(handle) : "cannot open";
        sqlite3_close(handle);
        return nullptr;
    }
    return handle;
}

}  // namespace

std::map<std::string, long long> SaveFile::Ints(const std::filesystem::path& db) {
    std::map<std::string, long long> ints;
    std::string error;
    if (!std::filesystem::exists(db)) return ints;
    sqlite3* handle = OpenReadOnly(db, error);
    if (!handle) return ints;
    sqlite3_stmt* st = nullptr;
    // When the table is missing the prepare fails, st stays null and the map is returned empty;
    // finalizing null does nothing.
    if (sqlite3_prepare_v2(handle, "SELECT key, value FROM prefs WHERE kind = 'int'", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            ints[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return ints;
}

std::map<std::string, std::string> SaveFile::Kinds(const std::filesystem::path& db) {
    std::map<std::string, std::string> kinds;
    std::string error;
    if (!std::filesystem::exists(db)) return kinds;
    sqlite3* handle = OpenReadOnly(db, error);
    if (!handle) return kinds;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT key, kind FROM prefs", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            kinds[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return kinds;
}

std::string SaveFile::Check(const std::filesystem::path& db) {
    std::string result;
    sqlite3* handle = OpenReadOnly(db, result);
    if (!handle) return result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        result = sqlite3_errmsg(handle);
    } else {
        // A sound file gives the single row "ok". Several problems come as several rows and are
        // joined, so rows "a" and "b" return "a; b".
        while (sqlite3_step(st) == SQLITE_ROW)
            result += (result.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // No row at all means the step itself failed, so the connection's error stands in for the
        // report.
        if (result.empty()) result = sqlite3_errmsg(handle);
    }
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return result;
}

void SaveFile::SetInts(const std::filesystem::path& db, const std::map<std::string, long long>& ints) {
    // SQLite creates a missing file but not the folders above it.
    std::filesystem::create_directories(db.parent_path());
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK) {
        sqlite3_close(handle);
        return;
    }
    sqlite3_exec(handle,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
                 "('int','float','string')), value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // A key already present has its whole row replaced, so a pref of another kind becomes an int;
    // keys not in the map keep their rows.
    sqlite3_prepare_v2(handle, "INSERT OR REPLACE INTO prefs VALUES (?, 'int', ?)", -1, &st, nullptr);
    for (const auto& [key, value] : ints) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, value);
        sqlite3_step(st);
        // A statement that has been stepped must be reset before new values can be bound to it for
        // the next key.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(handle);
}
