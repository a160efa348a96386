// The frames a player feels: a fresh launch with a new drawing device (every cache cold),
// each frame drawn and timed from the first one, through a whole level played by touches and
// the whole win panel that follows, fireworks included. The figures are the first, the
// worst and the 99th-percentile frame of each part, over every run, not a warmed loop's mean
// (the first: the median of the runs' first frames of that part).
//   busiest:0  the first level a new player meets (two columns, the tutorial finger)
//   busiest:1  the busiest pair level, 5+5+5 in three columns
// Window runs (SMILE_BENCH_WINDOW, under Xvfb) draw into a 540×960 window. With the vsync off
// (/window) a frame's time is its own work, present included, as headless. Paced by the vsync
// as the game runs (/window_vsync) the figures are the intervals between presents, and a
// frame that misses its vertical blank (an interval over one and a half periods) is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_device.h"
#include "frame_series.h"
#include "level_session.h"
#include "levels_line/level_manager.h"
#include "platform/render/render_system.h"
#include "quiet_stderr.h"

using bench_device::Output;

namespace {

constexpr int kPanelFrames = 300;  // five seconds of the win panel: its fireworks are gone by then
constexpr double kMissedMs = 1.5 * bench_device::kVsyncPeriodMs;

// A part's frames over every run, and each run's first frame of it.
struct Part {
    FrameSeries frames, firsts;
};

struct Parts {
    Part launch, level, panel;
};

// One fresh launch played through its level and win panel, each frame filed by what it showed:
// its own time, or under the vsync the time since the previous present.
void PlayCold(Output output, int savedLevel, Parts& parts) {
    using Clock = std::chrono::steady_clock;
    auto device = bench_device::Open(output);
    engine::RenderSystem system;
    LevelSession session(*device);
    Part* part = nullptr;
    Clock::time_point last{};
    session.DrawFrames(system, [&](double ms) {
        const Clock::time_point now = Clock::now();
        if (output == Output::WindowVsync && last != Clock::time_point{})
            ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        Part* showing = session.WinPanelShown() || part == &parts.panel ? &parts.panel
                        : session.Level() || part == &parts.level   ? &parts.level
                                                                    : &parts.launch;
        if (showing != part) showing->firsts.Add(ms);
        part = showing;
        part->frames.Add(ms);
    });
    session.StartAt(savedLevel);
    session.PlayLevel(1);
    for (int i = 0; i < 180 && !session.WinPanelShown(); ++i) session.Frame();
    for (int i = 0; i < kPanelFrames && session.WinPanelShown(); ++i) session.Frame();
}

void Report(benchmark::State& state, const std::string& name, const Part& part) {
    const FrameSeries& s = part.frames;
    state.counters[name + "_first_ms"] = part.firsts.Percentile(50);
    state.counters[name + "_worst_ms"] = s.Worst();
    state.counters[name + "_p99_ms"] = s.Percentile(99);
    state.counters[name + "_mean_ms"] = s.Mean();
    state.counters[name + "_frames"] = s.count();
    state.counters[name + "_missed"] = s.Over(kMissedMs);
}

void BM_ColdLevel(benchmark::State& state, Output output) {
    const QuietStderr quiet;
    Parts parts;
    const int saved = state.range(0) != 0 ? LevelSession::BusiestSavedLevel() : 0;
    for (auto _ : state) PlayCold(output, saved, parts);
    if (parts.level.frames.empty() || parts.panel.frames.empty()) return state.SkipWithError("no level or no win panel drawn");
    Report(state, "launch", parts.launch);
    Report(state, "level", parts.level);
    Report(state, "panel", parts.panel);
}

[[maybe_unused]] const bool registered = [] {
    for (const Output output : bench_device::Outputs()) {
        const std::string suffix = output == Output::Headless ? "/headless" : bench_device::Suffix(output);
        benchmark::RegisterBenchmark(("BM_ColdLevel" + suffix).c_str(), BM_ColdLevel, output)
            ->ArgName("busiest")
            ->Arg(0)
            ->Arg(1)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
