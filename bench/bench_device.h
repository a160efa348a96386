#pragma once
// The device a benchmark draws with: the headless software target at 540×960, or, when
// SMILE_BENCH_WINDOW is set (bench/run_bench.sh sets it under Xvfb), a 540×960 window with
// the game's own renderer flags. Window benchmarks are registered only then.
#include <memory>

#include "platform/render/render_device.h"

namespace bench_device {

constexpr int kWidth = 540, kHeight = 960;

bool WindowsWanted();
std::unique_ptr<engine::RenderDevice> Open(bool window);

}  // namespace bench_device
