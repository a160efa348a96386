/*
 * Simulates a player's progress with four counters. Each turn of the loop works out the current
 * slot from them, appends at most one level and moves the counters, until enough simple levels are
 * counted. With no simple levels the result is empty.
 */
#include "content/level_sequence.h"

namespace smile {

namespace {

// The game flow's counters, moved as its level choice moves them after each win.
struct Counters {
    std::size_t simple = 0, bonus = 0, oldBonus = 0, family = 0;
    bool previousBonus = false;
};

constexpr std::size_t kFamilySlots = 3;

}  // namespace

std::vector<LevelSlot> LevelSequence::Play(const std::map<std::string, std::size_t>& listSizes, int bonusBranch,
                                           Offers offers, std::size_t simpleLevels) {
    auto sizeOf = [&](const char* list) {
        auto it = listSizes.find(list);
        return it == listSizes.end() ? std::size_t{0} : it->second;
    };
    std::vector<LevelSlot> order;
    // An empty list records nothing, yet its counter still moves, so the rhythm of the slots stays
    // the same.
    auto meet = [&](const char* list, std::size_t& counter, bool wrap) {
        const std::size_t size = sizeOf(list);
        if (size > 0) order.push_back({list, wrap ? counter % size : counter});
        ++counter;
    };
    Counters c;
    while (c.simple < simpleLevels && sizeOf("levels") > 0) {
        const std::size_t full = c.simple + c.bonus + (bonusBranch == 0 ? c.family : 0);
        const bool newOffer = bonusBranch == 3 && !c.previousBonus;
        // In branch 3 the slot after a new bonus level is a bonus slot too: accepted, it gives a
        // family or old bonus level; declined, a simple one.
        const bool bonusSlot = full % 5 == 4 || (bonusBranch == 3 && c.previousBonus);
        if (bonusSlot && newOffer) {
            meet("bonusLevelsNew", c.bonus, true);
            c.previousBonus = true;
            continue;
        }
        c.previousBonus = false;
        if (bonusSlot && offers == Offers::Accepted) {
            if (c.family < kFamilySlots) {
                meet("familyLevels", c.family, false);
            } else {
                meet("bonusLevelsOld", c.oldBonus, true);
                // Branch 0 counts old bonus levels in `full`; otherwise it would stay at the same
                // bonus slot and the loop would not end.
                if (bonusBranch == 0) ++c.bonus;
            }
            continue;
        }
        meet("levels", c.simple, true);
    }
    return order;
}

}  // namespace smile
