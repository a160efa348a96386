#pragma once
// The order in which a player meets the levels of the lists: simple levels, every fifth slot
// a bonus slot, the family levels in the first three old-style bonus slots. Content checks walk
// it to see what a player sees close together.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace smile {

struct LevelSlot {
    std::string list;
    std::size_t index = 0;
    bool operator==(const LevelSlot& o) const { return list == o.list && index == o.index; }
};

class LevelSequence {
public:
    enum class Offers { Accepted, Declined };

    // From a fresh save, under the bonus branch (0, or 3 when the remote "Special-lvls-AB" is
    // 1), until `simpleLevels` simple levels have been played; lists wrap as the game wraps them.
    static std::vector<LevelSlot> Play(const std::map<std::string, std::size_t>& listSizes, int bonusBranch,
                                       Offers offers, std::size_t simpleLevels);
};

}  // namespace smile
