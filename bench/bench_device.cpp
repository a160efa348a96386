/*
 * Decides from one environment variable which drawing devices the benchmarks run on, and opens
 * them, throwing when one cannot be made so that callers need no null check.
 */
#include "bench_device.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace bench_device {

// Any value counts, even an empty one; what matters is that the variable is set.
bool WindowsWanted() { return std::getenv("SMILE_BENCH_WINDOW") != nullptr; }

std::vector<Output> Outputs() {
    if (!WindowsWanted()) return {Output::Headless};
    return {Output::Headless, Output::Window, Output::WindowVsync};
}

std::string Suffix(Output output) {
    switch (output) {
        case Output::Headless: return "";
        case Output::Window: return "/window";
        case Output::WindowVsync: return "/window_vsync";
    }
    return "";
}

std::unique_ptr<engine::RenderDevice> Open(Output output) {
    if (output == Output::Headless) {
        auto device = engine::RenderDevice::CreateHeadless(kWidth, kHeight);
        if (!device) throw std::runtime_error("no drawing device");
        return device;
    }
    // The hint overrides the renderer flags the game asks for, vsync among them.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, output == Output::WindowVsync ? "1" : "0", SDL_HINT_OVERRIDE);
    // SDL reads the hint as the renderer is created, so it has to be set before this call.
    auto device = engine::RenderDevice::CreateWindowed("bench", kWidth, kHeight);
    if (!device) throw std::runtime_error("no drawing device");
    return device;
}

}  // namespace bench_device
