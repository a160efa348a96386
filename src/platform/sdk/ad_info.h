#pragma once
#include <string>

namespace engine {

// Which ad an event is about, as the mediation SDK describes it.
struct AdInfo {
    std::string adUnit;     // "interstitial", "rewarded_video" or "banner"
    std::string adNetwork;  // the network that served it
};

}  // namespace engine
