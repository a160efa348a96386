// What the game's start-up is made of, piece by piece, so a slow start can be traced to
// its part: the synthesised sounds, opening the save, the drawing device with the emoji
// font, and building the scene from data/.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/scene.h"
#include "platform/audio/clip_synth.h"
#include "platform/core/world.h"
#include "platform/render/render_device.h"
#include "platform/sdk/ad_mode.h"
#include "platform/sdk/sdks.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_prefs_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void BM_StartSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ClipSynth::StandardClips());
}
BENCHMARK(BM_StartSounds)->Unit(benchmark::kMillisecond);

// The line levels' win and fail clips: no longer made at start but each when first played,
// so this is what the first right and wrong lines of a session cost between them.
void BM_StartSceneSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const char* name : {"win_0", "win_1", "win_2", "fail_0", "fail_1", "fail_2"})
            benchmark::DoNotOptimize(ClipSynth::StandardClip(name));
}
BENCHMARK(BM_StartSceneSounds)->Unit(benchmark::kMillisecond);

// A returning player's save: fifty keys of every kind.
void BM_StartOpenSave(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "smile_bench_start";
    fs::remove_all(folder);
    const std::string path = (folder / "save.db").string();
    {
        auto store = SqlitePrefsStore::Open(path);
        for (int i = 0; i < 50; ++i) {
            store->Set("int_" + std::to_string(i), i);
            store->Set("float_" + std::to_string(i), static_cast<float>(i) / 3);
            store->Set("string_" + std::to_string(i), std::string("2026-01-0") + std::to_string(i % 9 + 1));
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(SqlitePrefsStore::Open(path));
    fs::remove_all(folder);
}
BENCHMARK(BM_StartOpenSave)->Unit(benchmark::kMillisecond);

void BM_StartHeadlessDevice(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RenderDevice::CreateHeadless(540, 960));
}
BENCHMARK(BM_StartHeadlessDevice)->Unit(benchmark::kMillisecond);

void BM_StartBuildScene(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(540, 960);
    Sdks::UseSimulated(AdMode::Instant, SMILE_DATA_DIR "/remote_config.json");
    for (auto _ : state) {
        World world;
        smile::BuildScene(world, smile::SceneOptions{SMILE_DATA_DIR, true});
        world.Step(1.f / 60);
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    PlayerPrefs::UseStore(nullptr);
}
BENCHMARK(BM_StartBuildScene)->Unit(benchmark::kMillisecond);

}  // namespace
