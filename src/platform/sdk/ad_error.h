#pragma once
#include <string>

namespace engine {

// An SDK failure. The game only logs the code; the numbers are ours.
struct AdError {
    static constexpr int NoFill = 509;          // nothing to show from any network
    static constexpr int NoInternet = 510;      // the device is offline
    static constexpr int NotLoaded = 520;       // shown before it had loaded
    static constexpr int AlreadyShowing = 521;  // another ad is on screen

    int code = 0;
    std::string description;
};

}  // namespace engine
