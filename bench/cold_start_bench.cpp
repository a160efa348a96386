// The frames a player feels: a fresh launch with a new drawing device (every cache cold),
// each frame drawn and timed from the first one, through a whole level played by touches and
// the whole win panel that follows, fireworks included. The figures are the first, the
// worst and the 99th-percentile frame of each part, over every run, not a warmed loop's mean.
//   busiest:0  the first level a new player meets (two columns, the tutorial finger)
//   busiest:1  the busiest pair level, 5+5+5 in three columns
// Window runs (SMILE_BENCH_WINDOW, under Xvfb) draw into a 540×960 window.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_device.h"
#include "frame_series.h"
#include "level_session.h"
#include "levels_line/level_manager.h"
#include "platform/render/render_system.h"
#include "quiet_stderr.h"

namespace {

constexpr int kPanelFrames = 300;  // five seconds of the win panel: its fireworks are gone by then

struct Parts {
    FrameSeries launch, level, panel;
};

// One fresh launch played through its level and win panel, each frame filed by what it showed.
void PlayCold(bool window, int savedLevel, Parts& parts) {
    auto device = bench_device::Open(window);
    engine::RenderSystem system;
    LevelSession session(*device);
    FrameSeries* part = &parts.launch;
    session.DrawFrames(system, [&](double ms) {
        if (session.WinPanelShown()) part = &parts.panel;
        else if (session.Level() && part == &parts.launch) part = &parts.level;
        part->Add(ms);
    });
    session.StartAt(savedLevel);
    session.PlayLevel(1);
    for (int i = 0; i < 180 && !session.WinPanelShown(); ++i) session.Frame();
    for (int i = 0; i < kPanelFrames && session.WinPanelShown(); ++i) session.Frame();
}

void Report(benchmark::State& state, const std::string& name, const FrameSeries& s) {
    state.counters[name + "_first_ms"] = s.first();
    state.counters[name + "_worst_ms"] = s.Worst();
    state.counters[name + "_p99_ms"] = s.Percentile(99);
    state.counters[name + "_mean_ms"] = s.Mean();
}

void BM_ColdLevel(benchmark::State& state, bool window) {
    const QuietStderr quiet;
    Parts parts;
    const int saved = state.range(0) != 0 ? LevelSession::BusiestSavedLevel() : 0;
    for (auto _ : state) PlayCold(window, saved, parts);
    if (parts.level.empty() || parts.panel.empty()) return state.SkipWithError("no level or no win panel drawn");
    Report(state, "level", parts.level);
    Report(state, "panel", parts.panel);
    state.counters["launch_worst_ms"] = parts.launch.Worst();
}

[[maybe_unused]] const bool registered = [] {
    for (bool window : {false, true}) {
        if (window && !bench_device::WindowsWanted()) continue;
        benchmark::RegisterBenchmark(window ? "BM_ColdLevel/window" : "BM_ColdLevel/headless", BM_ColdLevel, window)
            ->ArgName("busiest")
            ->Arg(0)
            ->Arg(1)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
