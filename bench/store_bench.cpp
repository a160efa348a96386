// One saved change: a bare SQLite program committing the same single-row upsert as the
// save store (same table, WAL, synchronous=NORMAL, prepared statement) against
// PlayerPrefs::SetInt on a SqlitePrefsStore. The two take turns write by write, so a busy
// moment on the machine falls on both alike; each write is timed on its own and the
// counters give both sides' median and 99th percentile.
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

// A fresh, empty folder for one save file.
std::string FreshSavePath(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / "smile_bench_store" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return (folder / "save.db").string();
}

struct BareSave {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool OpenBare(const std::string& path, BareSave& save) {
    return sqlite3_open_v2(path.c_str(), &save.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
           Exec(save.db, "PRAGMA journal_mode=WAL") && Exec(save.db, "PRAGMA synchronous=NORMAL") &&
           Exec(save.db, SqlitePrefsStore::kSchema) &&
           sqlite3_prepare_v3(save.db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &save.upsert, nullptr) == SQLITE_OK;
}

bool WriteBare(BareSave& save, const std::string& key, int value) {
    sqlite3_bind_text(save.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(save.upsert, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(save.upsert, 3, value);
    const bool done = sqlite3_step(save.upsert) == SQLITE_DONE;
    sqlite3_reset(save.upsert);
    sqlite3_clear_bindings(save.upsert);
    return done;
}

void CloseBare(BareSave& save) {
    sqlite3_finalize(save.upsert);
    sqlite3_close_v2(save.db);
}

template <class F>
double Seconds(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PercentileMicros(std::vector<double> seconds, double p) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(seconds.size())));
    return seconds[std::max<std::size_t>(rank, 1) - 1] * 1e6;
}

// The benchmark's time is the SetInt side; the counters carry both.
void BM_SaveWrite(benchmark::State& state) {
    BareSave bare;
    if (!OpenBare(FreshSavePath("bare"), bare)) state.SkipWithError("cannot open the bare save");
    PlayerPrefs::UseStore(SqlitePrefsStore::Open(FreshSavePath("prefs")));
    const std::string key = "Level";
    int value = 0;
    for (int i = 0; i < kWarmUpWrites; ++i) {
        WriteBare(bare, key, ++value);
        PlayerPrefs::SetInt(key, value);
    }
    std::vector<double> bareTimes, prefsTimes;
    bareTimes.reserve(kWrites);
    prefsTimes.reserve(kWrites);
    for (auto _ : state) {
        ++value;
        bareTimes.push_back(Seconds([&] {
            if (!WriteBare(bare, key, value)) state.SkipWithError(sqlite3_errmsg(bare.db));
        }));
        prefsTimes.push_back(Seconds([&] { PlayerPrefs::SetInt(key, value); }));
        state.SetIterationTime(prefsTimes.back());
    }
    state.counters["bare_p50_us"] = PercentileMicros(bareTimes, 0.50);
    state.counters["bare_p99_us"] = PercentileMicros(bareTimes, 0.99);
    state.counters["prefs_p50_us"] = PercentileMicros(prefsTimes, 0.50);
    state.counters["prefs_p99_us"] = PercentileMicros(prefsTimes, 0.99);
    PlayerPrefs::UseStore(nullptr);
    CloseBare(bare);
    fs::remove_all(fs::temp_directory_path() / "smile_bench_store");
}
BENCHMARK(BM_SaveWrite)
    ->UseManualTime()
    ->Iterations(kWrites)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
