#pragma once
#include <string>

namespace engine {

// The placement a rewarded video was shown under, and what it pays.
struct AdPlacement {
    std::string placementName;
    std::string rewardName = "reward";
    int rewardAmount = 1;
};

}  // namespace engine
