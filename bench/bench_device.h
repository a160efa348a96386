#pragma once
// The device a benchmark draws with: the headless software target at 540×960, or, when
// SMILE_BENCH_WINDOW is set (bench/run_bench.sh sets it under Xvfb), a 540×960 window with
// the game's own renderer flags. Window benchmarks are registered only then.
// A window opens either as the game opens it, presents paced by the 60 Hz vsync, or with
// the vsync off, so that a frame's time is its own work (update, draw, and the present that
// hands the pixels over) rather than the wait for the next vertical blank.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"

namespace bench_device {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kVsyncPeriodMs = 1000.0 / 60;

enum class Output { Headless, Window, WindowVsync };

bool WindowsWanted();
// Headless always; the two windows when wanted.
std::vector<Output> Outputs();
// "", "/window" or "/window_vsync": what the benchmark names end with.
std::string Suffix(Output output);
std::unique_ptr<engine::RenderDevice> Open(Output output);

}  // namespace bench_device
