/*
 * Tests the file-backed save store by writing through it, ending the session and reading the
 * result with a new store or with raw SQLite. Each test gets its own folder, and Open works on
 * whatever `path` holds at the call. Scopes, reset() and temporaries such as Open()->Set(...) mark
 * where one session ends and the next starts. The failure tests separate three outcomes: an
 * unusable file is moved aside and replaced, a file held by another program stays in place, and a
 * failed write goes out with a later one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/sqlite_prefs_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/smile_store_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = (dir / "save.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // May return a store that is not a SqlitePrefsStore, which is why tests that care use
    // dynamic_cast on the result.
    std::unique_ptr<PrefsStore> Open() { return SqlitePrefsStore::Open(path); }

    // Files in the folder whose names start with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        // Looks at this folder only, not below it, and in no particular order, so callers must not
        // rely on which match comes first.
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
        return out;
    }

    fs::path dir;
    std::string path;
};

// Appended, not prepended: "k" + std::to_string(i) trips a false -Wrestrict in GCC 12 at -O3.
std::string Key(int i) {
    std::string key = "k";
    return key += std::to_string(i);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    // A missing file and an empty one both give an empty string.
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Rows as the tools see them: "key|kind|sqlite type|value".
std::vector<std::string> RawRows(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key", -1, &q, nullptr);
    std::vector<std::string> rows;
    while (sqlite3_step(q) == SQLITE_ROW) {
        std::string row;
        // column_text turns numbers into text, while typeof was evaluated by the query and still
        // names the stored type: key a with int 3 gives a|int|integer|3. A NULL column would give
        // a null pointer, so this relies on the columns being NOT NULL.
        for (int c = 0; c < 4; ++c) row += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(q, c));
        rows.push_back(row);
    }
    // The statement has to go first: sqlite3_close refuses while one is still open.
    sqlite3_finalize(q);
    sqlite3_close(db);
    return rows;
}

// Our table with its rows stored in descending key order: damage that PRAGMA quick_check
// does not see, while a lookup by key misses rows.
constexpr const char* kKeysOutOfOrder =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY DESC NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('a', 'int', 1), ('b', 'string', 'x'), ('c', 'int', 3);"
    "PRAGMA writable_schema = ON;"
    "UPDATE sqlite_schema SET sql = '"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
    "CHECK (kind IN (''int'',''float'',''string'')), value NOT NULL) WITHOUT ROWID' WHERE name = 'prefs';";

}  // namespace

TEST_F(SqlitePrefsStoreTest, ValuesSurviveARestart) {
    {
        auto store = Open();
        store->Set("SAVELEVEL", 41);
        store->Set("SAVELEVEL", 42);
        // 0.1f is stored as a double; widening it and narrowing it back is exact, so the
        // comparison below can use equality.
        store->Set("volume", 0.1f);
        store->Set("lastDay", std::string("2026-12-22 10:00:00"));
        store->Set("gone", 1);
        store->Delete("gone");
        store->Set("kindChanged", 5);
        store->Set("kindChanged", std::string("five"));
    }
    auto store = Open();
    const struct { const char* key; PrefValue value; } cases[] = {
        {"SAVELEVEL", 42}, {"volume", 0.1f}, {"lastDay", std::string("2026-12-22 10:00:00")},
        {"kindChanged", std::string("five")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(store->Find(c.key), nullptr);
        EXPECT_EQ(*store->Find(c.key), c.value);
    }
    EXPECT_EQ(store->Find("gone"), nullptr);

    store->DeleteAll();
    store.reset();
    EXPECT_EQ(Open()->Find("SAVELEVEL"), nullptr);
}

// Tools read the file directly, so its layout and value types are part of the contract.
TEST_F(SqlitePrefsStoreTest, FileLayoutIsWhatToolsRead) {
    auto store = Open();
    store->Set("a", 3);
    store->Set("b", 2.5f);
    store->Set("c", std::string("hi"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    // sqlite_schema keeps the CREATE statement as text, so a difference in spacing alone fails
    // here.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), SqlitePrefsStore::kSchema);
    sqlite3_finalize(q);
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    // WAL mode is recorded in the file itself, so this second connection sees it too.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), "wal");
    sqlite3_finalize(q);
    sqlite3_close(db);

    // Read while the game still holds the file: every change is already committed.
    EXPECT_EQ(RawRows(path), (std::vector<std::string>{"a|int|integer|3", "b|float|real|2.5", "c|string|text|hi"}));
}

// A child writes keys 0, 1, 2 ... and reports each write that returned; it is killed at a
// random moment. Every reported write must be in the file afterwards.
TEST_F(SqlitePrefsStoreTest, KillDuringWritesLosesNoReturnedWrite) {
    const unsigned seed = std::random_device{}();
    // Printed on failure, so that the same kill point can be tried again; process timing still
    // varies.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const int killAfter = std::uniform_int_distribution<int>(1, 3000)(rng);

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // No store is open in the parent yet: an SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        auto store = SqlitePrefsStore::Open(path);
        for (int i = 0;; ++i) {
            store->Set(Key(i), i);
            // Sent only after Set has returned, which makes each number a promise to check. _exit
            // skips the test framework's cleanup in the child.
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // Without this the parent would hold a write end itself, and read would never see the end of
    // the pipe after the child dies.
    close(pipeFds[1]);
    int reported = -1, received = 0, value = 0;
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) {
        reported = value;
        // Only the one match sends the signal; the loop then drains what the child had already
        // written to the pipe.
        if (++received == killAfter) kill(child, SIGKILL);
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
    // Numbers start at 0, so with killAfter 3 the kill comes on reading 2, and later numbers may
    // still have been in the pipe.
    ASSERT_GE(reported, killAfter - 1);

    auto store = Open();
    EXPECT_TRUE(FilesStartingWith("save.db.corrupt").empty()) << "a killed writer left a file we could not open";
    for (int i = 0; i <= reported; ++i) {
        const PrefValue* v = store->Find(Key(i));
        ASSERT_NE(v, nullptr) << "write " << i << " of " << reported << " was lost";
        EXPECT_EQ(*v, PrefValue(i));
    }
}

TEST_F(SqlitePrefsStoreTest, UnusableFileIsMovedAsideAndAFreshSaveStarts) {
    const auto truncatedSave = [this] {
        {
            auto store = Open();
            // 400 values of 200 bytes make 80,000 bytes, more than one page can hold, so cutting
            // the file in half removes pages the database needs.
            for (int i = 0; i < 400; ++i) store->Set("key" + std::to_string(i), std::string(200, 'x'));
        }
        // Read after the store is gone, as recent rows may live in the -wal file until the
        // database is closed.
        const std::string bytes = ReadAll(path);
        return bytes.substr(0, bytes.size() / 2);
    };
    const auto otherDatabase = [this](const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return ReadAll(path);
    };
    std::mt19937 noise(7);
    std::string randomBytes(8192, '\0');
    for (char& c : randomBytes) c = static_cast<char>(noise());

    const struct { const char* name; std::function<std::string()> make; } cases[] = {
        {"random bytes", [&] { return randomBytes; }},
        {"truncated save", truncatedSave},
        {"text file", [] { return std::string("levels reached: 12\ncoins: 300\n"); }},
        {"wrong prefs table", [&] { return otherDatabase("CREATE TABLE prefs (key TEXT, value TEXT)"); }},
        {"someone else's database", [&] { return otherDatabase("CREATE TABLE scores (name TEXT, points INT)"); }},
        {"keys out of order", [&] { return otherDatabase(kKeysOutOfOrder); }},
    };
    const std::string logPath = (dir / "game.log").string();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no save, since otherDatabase would otherwise open the previous
        // case's file.
        for (auto& f : FilesStartingWith("save.db")) fs::remove(f);
        fs::remove(logPath);
        const std::string bytes = c.make();
        for (auto& f : FilesStartingWith("save.db")) fs::remove(f);  // leftovers of making it
        WriteAll(path, bytes);
        // SQLite pairs a -wal file with its database by name, so it has to move along with the
        // save instead of staying beside the fresh one.
        WriteAll(path + "-wal", "stale journal");

        ASSERT_TRUE(Log::SetFile(logPath));
        auto store = Open();
        Log::SetFile("");

        std::vector<fs::path> aside = FilesStartingWith("save.db.corrupt-");
        // The moved companions share the prefix; without them exactly one file must be left, the
        // save itself.
        std::erase_if(aside, [](const fs::path& p) { return p.string().ends_with("-wal") || p.string().ends_with("-shm"); });
        ASSERT_EQ(aside.size(), 1u);
        const fs::path moved = aside[0];
        EXPECT_EQ(ReadAll(moved), bytes);
        EXPECT_EQ(ReadAll(moved.string() + "-wal"), "stale journal");
        const std::string log = ReadAll(logPath);
        EXPECT_NE(log.find("[warn] save file " + path + " is unusable"), std::string::npos) << log;
        EXPECT_NE(log.find(moved.string()), std::string::npos) << log;

        store->Set("fresh", 1);
        store.reset();
        ASSERT_NE(Open()->Find("fresh"), nullptr);
    }
}

// A header that marks the file read-only (found by fuzzing): it reads well, but every win
// would fail to save. The player's values move into a fresh save.
TEST_F(SqlitePrefsStoreTest, SaveThatRefusesWritesIsMovedAsideKeepingItsValues) {
    {
        auto store = Open();
        store->Set("LEVEL", 12);
        store->Set("name", std::string("🐶"));
    }
    std::string bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 100u);
    bytes[18] = 3;  // write format version: above 2 SQLite opens the file read-only
    WriteAll(path, bytes);

    auto store = Open();
    // Rules out the in-memory fallback: the replacement must be a file again.
    ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(store.get()), nullptr);
    EXPECT_FALSE(FilesStartingWith("save.db.corrupt-").empty());
    store->Set("LEVEL", 13);
    store.reset();
    auto again = Open();
    ASSERT_NE(again->Find("LEVEL"), nullptr);
    EXPECT_EQ(*again->Find("LEVEL"), PrefValue(13));
    ASSERT_NE(again->Find("name"), nullptr);
    EXPECT_EQ(*again->Find("name"), PrefValue(std::string("🐶")));
}

// A save another program holds is not broken: it stays where it is, and this session
// plays on in memory.
TEST_F(SqlitePrefsStoreTest, SaveHeldByAnotherProgramIsLeftAlone) {
    Open()->Set("a", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In WAL mode a plain BEGIN EXCLUSIVE still lets readers in; the exclusive locking mode, set
    // before the first access, shuts them out as well.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto store = Open();
    EXPECT_EQ(dynamic_cast<SqlitePrefsStore*>(store.get()), nullptr);
    EXPECT_TRUE(FilesStartingWith("save.db.corrupt").empty());
    sqlite3_close(other);
    EXPECT_NE(Open()->Find("a"), nullptr);
}

// A write that fails (here the file is locked past the busy timeout) stays in memory and
// goes to the file with the next write that succeeds: a key set once, like "haveRate", is
// not lost for good.
TEST_F(SqlitePrefsStoreTest, WriteThatFailedIsSavedWithTheNextOne) {
    auto store = Open();
    store->Set("a", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes only the write lock, so the Set below waits, then fails, while reading stays possible.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->Set("haveRate", 1);
    EXPECT_NE(store->Find("haveRate"), nullptr) << "the game goes on with the value in memory";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Open()->Find("haveRate"), nullptr) << "not in the file yet";

    store->Delete("a");
    store.reset();
    auto again = Open();
    ASSERT_NE(again->Find("haveRate"), nullptr);
    EXPECT_EQ(*again->Find("haveRate"), PrefValue(1));
    EXPECT_EQ(again->Find("a"), nullptr);
}

TEST_F(SqlitePrefsStoreTest, EmptyFileBecomesASave) {
    // SQLite treats a zero-length file as a new, empty database, so it does not count as damage.
    WriteAll(path, "");
    Open()->Set("a", 1);
    EXPECT_TRUE(FilesStartingWith("save.db.corrupt").empty());
    EXPECT_NE(Open()->Find("a"), nullptr);
}

TEST_F(SqlitePrefsStoreTest, MissingFolderIsCreated) {
    // Still below dir, so TearDown removes the new folders too.
    path = (dir / "deeper" / "still" / "save.db").string();
    Open()->Set("a", 1);
    EXPECT_NE(Open()->Find("a"), nullptr);
}
