/*
 * Opens the drawing device in a window or headless, and throws when there is none, so callers get
 * a non-null pointer.
 */
#include "bench_device.h"

#include <cstdlib>
#include <stdexcept>

namespace bench_device {

// An empty value counts as set.
bool WindowsWanted() { return std::getenv("SMILE_BENCH_WINDOW") != nullptr; }

std::unique_ptr<engine::RenderDevice> Open(bool window) {
    auto device = window ? engine::RenderDevice::CreateWindowed("bench", kWidth, kHeight)
                         : engine::RenderDevice::CreateHeadless(kWidth, kHeight);
    if (!device) throw std::runtime_error("no drawing device");
    return device;
}

}  // namespace bench_device
