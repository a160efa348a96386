#pragma once
// The save file: table `prefs` (key, kind, value) in SQLite with a WAL journal. Every change
// is its own committed transaction, so a crash never loses a change that returned; reads
// come from a memory copy and cost nothing.
#include <memory>
#include <set>
#include <string>

#include "platform/store/memory_prefs_store.h"
#include "platform/store/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore : public PrefsStore {
public:
    // Opens or creates the save file at `path`, creating its folder if needed. A file that
    // is unreadable, corrupt or not our save is moved aside to "<path>.corrupt-<UTC time>"
    // (with its -wal/-shm), logged, and a fresh save starts; one that reads well but refuses
    // writes is moved aside too, its values carried into the fresh save. If no save can be written
    // there at all, logs why and returns a memory store, so the game always runs.
    static std::unique_ptr<PrefsStore> Open(const std::string& path);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const PrefValue* Find(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;

    // The table exactly as tools expect it.
    static constexpr const char* kSchema =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
        "CHECK (kind IN ('int','float','string')), value NOT NULL) WITHOUT ROWID";

private:
    SqlitePrefsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    // A ready store, or null with the SQLite error code in `rc` and why in `reason`; when
    // the file read well but refuses writes (SQLITE_READONLY), its values in `readable`.
    static std::unique_ptr<SqlitePrefsStore> TryOpen(const std::string& path, int& rc, std::string& reason,
                                                     MemoryPrefsStore& readable);
    // Checks, configures and loads an open connection; on failure returns the SQLite
    // error code and sets `reason`.
    int Connect(std::string& reason);
    int CheckContents(std::string& reason);
    int Prepare();
    int Load();
    int ProbeWrite(std::string& reason);
    void Adopt(const MemoryPrefsStore& values);
    void Persist(const std::string& key);
    bool Write(const std::string& key);
    bool Commit(sqlite3_stmt* statement, const std::string& what);

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    MemoryPrefsStore cache_;
    std::set<std::string> unsaved_;  // keys whose last change did not reach the file
};

}  // namespace engine
