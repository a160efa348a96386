#pragma once
// What the command line asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/ad_mode.h"

namespace smile {

struct AppOptions {
    bool headless = false;
    bool control = false;
    bool help = false;
    bool verbose = false;       // info log lines on the terminal too, and the back-ends' start-up noise
    std::string dataDir;        // empty: the platform's per-user folder
    std::uint32_t seed = 12345; // fixed, so headless runs repeat
    std::string remoteConfig;   // empty: data/remote_config.json
    std::optional<engine::AdMode> ads;  // none: demo in the window, instant when headless
    std::string screenshot;     // write this PNG after the first second, then quit
    std::vector<std::pair<std::string, int>> branches;
    std::optional<bool> network;  // forced reachability; unset: the device's (online here)
    std::string contentDir;     // empty: data/ of the source tree (levels.json, remote_config.json)
    // The autoplay bot (app/autoplay_bot.h): levels to play (0: off), chance of a wrong join.
    int autoplayLevels = 0;
    double mistakes = 0;
    bool drawFrames = false;    // --draw: autoplay draws every frame (headless, or in the window)
    // --check-content [DIR]: check the content (of DIR, else data/) instead of playing.
    std::optional<std::string> checkContent;
};

}  // namespace smile
