#pragma once
// The rhythm of level types in the simple list: the first levels teach the pair level, and
// later no other type comes twice in a row, so each variant stays a surprise.
#include <string>
#include <vector>

#include "content/level_content.h"

namespace smile {

class LevelRhythm {
public:
    static constexpr const char* kPairType = "LevelManager";
    static constexpr std::size_t kPairLevelsFirst = 10, kNoRepeatFrom = 20;

    struct Fault {
        std::string path, reason;
    };
    // `levels` is the simple list, in play order.
    static std::vector<Fault> Faults(const std::vector<LevelContent>& levels);
    // The longest stretch of pair levels after the first ones: how long a player waits for a variant.
    static std::size_t LongestPairRun(const std::vector<LevelContent>& levels);
};

}  // namespace smile
