// One saved change: a bare SQLite program committing the same single-row upsert as the
// save store (same table, WAL, synchronous=NORMAL, prepared statement) against
// PlayerPrefs::SetInt on a SqlitePrefsStore. Each write is timed on its own; the counters
// give the median and the 99th percentile, where a WAL checkpoint shows up. Five runs each,
// reported by their median, so one run disturbed by a busy machine does not decide.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_prefs_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr int kWrites = 20000;
// Untimed writes first, so neither side pays for a cold file or cold caches.
constexpr int kWarmUpWrites = 2000;

// A fresh, empty folder for one benchmark's save file.
std::string FreshSavePath(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / "smile_bench_store" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return (folder / "save.db").string();
}

class WriteTimes {
public:
    explicit WriteTimes(benchmark::State& state) : state_(state) { nanos_.reserve(kWrites); }
    template <class F>
    void Time(F&& write) {
        const auto start = std::chrono::steady_clock::now();
        write();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state_.SetIterationTime(spent.count());
        nanos_.push_back(spent.count() * 1e9);
    }
    ~WriteTimes() {
        std::sort(nanos_.begin(), nanos_.end());
        state_.counters["p50_us"] = Percentile(0.50) / 1000;
        state_.counters["p99_us"] = Percentile(0.99) / 1000;
    }

private:
    double Percentile(double p) const {
        if (nanos_.empty()) return 0;
        const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(nanos_.size())));
        return nanos_[std::max<std::size_t>(rank, 1) - 1];
    }
    benchmark::State& state_;
    std::vector<double> nanos_;
};

void Exec(sqlite3* db, const char* sql, benchmark::State& state) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError(sqlite3_errmsg(db));
}

void BM_BareSqliteUpsert(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(FreshSavePath("bare").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Exec(db, "PRAGMA journal_mode=WAL", state);
    Exec(db, "PRAGMA synchronous=NORMAL", state);
    Exec(db, SqlitePrefsStore::kSchema, state);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    const std::string key = "Level";
    int value = 0;
    const auto write = [&] {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, ++value);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
    };
    for (int i = 0; i < kWarmUpWrites; ++i) write();
    {
        WriteTimes times(state);
        for (auto _ : state) times.Time(write);
    }
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteUpsert)->UseManualTime()->Iterations(kWrites)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_PlayerPrefsSetInt(benchmark::State& state) {
    PlayerPrefs::UseStore(SqlitePrefsStore::Open(FreshSavePath("store")));
    int value = 0;
    const auto write = [&] { PlayerPrefs::SetInt("Level", ++value); };
    for (int i = 0; i < kWarmUpWrites; ++i) write();
    {
        WriteTimes times(state);
        for (auto _ : state) times.Time(write);
    }
    PlayerPrefs::UseStore(nullptr);
}
BENCHMARK(BM_PlayerPrefsSetInt)->UseManualTime()->Iterations(kWrites)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
