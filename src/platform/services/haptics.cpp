/*
 * Counts light taps and plays them on an SDL device if Init managed to open one; a null device
 * means counting only.
 */
#include "platform/services/haptics.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace engine {
namespace {

SDL_Haptic* g_device = nullptr;
int g_taps = 0;

// The device is not touched here, so it stays open across a reset.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] {
    Haptics::enabled = true;
    g_taps = 0;
});

void CloseDevice() {
    if (g_device) SDL_HapticClose(g_device);
    g_device = nullptr;
}

}  // namespace

void Haptics::Init(bool headless) {
    // Releases the device of an earlier Init, so calling it again leaks no handle.
    CloseDevice();
    if (headless) return;
    if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() < 1 || !(g_device = SDL_HapticOpen(0))) return;
    if (SDL_HapticRumbleInit(g_device) != 0) {
        Log::Info(std::string("haptic device cannot rumble (") + SDL_GetError() + "); taps stay silent");
        CloseDevice();
    }
}

void Haptics::LightTap() {
    if (!enabled) return;
    ++g_taps;
    // Strength runs from 0 to 1 and the length is in milliseconds: a faint 15 ms pulse.
    if (g_device) SDL_HapticRumblePlay(g_device, 0.35f, 15);
}

int Haptics::tapCount() { return g_taps; }

}  // namespace engine
