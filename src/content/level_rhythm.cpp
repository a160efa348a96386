/*
 * Checks the order of level types against two rules and measures the longest run of pair levels.
 * Faults collects every breach with its path instead of stopping at the first.
 */
#include "content/level_rhythm.h"

#include <algorithm>

namespace smile {

std::vector<LevelRhythm::Fault> LevelRhythm::Faults(const std::vector<LevelContent>& levels) {
    std::vector<Fault> faults;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string& type = levels[i].type;
        const std::string path = "levels[" + std::to_string(i) + "].type";
        if (i < kPairLevelsFirst && type != kPairType)
            faults.push_back({path, "a \"" + type + "\" level among the first " + std::to_string(kPairLevelsFirst) +
                                        " levels, which teach the pair levels"});
        // Here i is at least 20, so i - 1 exists; level 20 is itself compared with level 19.
        if (i >= kNoRepeatFrom && type != kPairType && type == levels[i - 1].type)
            faults.push_back({path, "a second \"" + type + "\" level in a row; after level " +
                                        std::to_string(kNoRepeatFrom) + " only pair levels may follow their own type"});
    }
    return faults;
}

std::size_t LevelRhythm::LongestPairRun(const std::vector<LevelContent>& levels) {
    std::size_t run = 0, longest = 0;
    for (std::size_t i = kPairLevelsFirst; i < levels.size(); ++i) {
        // Any other type resets the run: pair, pair, other, pair counts 1, 2, 0, 1 and gives 2. A
        // list of ten levels or fewer gives 0.
        run = levels[i].type == kPairType ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace smile
