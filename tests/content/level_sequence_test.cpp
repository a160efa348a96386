#include "content/level_sequence.h"

#include <gtest/gtest.h>

namespace smile {
namespace {

// One letter a level: s simple, n new-style bonus, o old-style bonus, f family; its index after.
std::string Letters(const std::vector<LevelSlot>& slots) {
    std::string out;
    const std::map<std::string, char> letter = {
        {"levels", 's'}, {"bonusLevelsNew", 'n'}, {"bonusLevelsOld", 'o'}, {"familyLevels", 'f'}};
    for (const LevelSlot& s : slots) out += letter.at(s.list) + std::to_string(s.index) + " ";
    return out;
}

TEST(LevelSequenceTest, OrderOfPlayByBranchAndOffers) {
    const std::map<std::string, std::size_t> sizes = {
        {"levels", 50}, {"bonusLevelsOld", 2}, {"bonusLevelsNew", 3}, {"familyLevels", 3}, {"TemporaryLevels", 1}};
    using O = LevelSequence::Offers;
    struct Case {
        int branch;
        O offers;
        std::size_t simple;
        const char* order;
    } cases[] = {
        // The new-style bonus level every fifth slot, the old-style offer right after it.
        {3, O::Accepted, 12, "s0 s1 s2 s3 n0 f0 s4 s5 s6 s7 n1 f1 s8 s9 s10 s11 "},
        {3, O::Declined, 9, "s0 s1 s2 s3 n0 s4 s5 s6 s7 n1 s8 "},
        // The old-style offer every fifth slot; after the family levels the old list wraps.
        {0, O::Accepted, 20, "s0 s1 s2 s3 f0 s4 s5 s6 s7 f1 s8 s9 s10 s11 f2 s12 s13 s14 s15 o0 s16 s17 s18 s19 "},
        {0, O::Declined, 6, "s0 s1 s2 s3 s4 s5 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(Letters(LevelSequence::Play(sizes, c.branch, c.offers, c.simple)), c.order);
    }
    // Past the end of a list the counter wraps as the game's child index does.
    const auto longRun = LevelSequence::Play(sizes, 3, O::Accepted, 60);
    EXPECT_EQ(Letters({longRun[58], longRun[59]}), "n0 o0 ");
}

}  // namespace
}  // namespace smile
