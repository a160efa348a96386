/*
 * Picks the next line by checking the pairs of slots against the deal and the marks of slots
 * already joined. NextJoin lets Collect sort the joins still possible into right and wrong by
 * PairValue, then draws one at random. AllLinesRight judges the drawn lines by the same PairValue.
 * The level is only read.
 */
#include "app/line_level_player.h"

#include <vector>

#include "levels_line/level_manager.h"

namespace smile {

using namespace engine;

namespace {

// Has `slot` still room for a line towards column `other`?
bool OpenTowards(const LevelManager& level, const GameObject* slot, char other) {
    switch (LevelManager::Column(slot)) {
        case 'f': return !level.markedF.contains(slot->name);
        case 't': return !level.markedT.contains(slot->name);
        // A middle slot takes a line on each side, so its mark carries the other column's letter:
        // once its name plus 'f' is marked, it can still be open towards 't'.
        case 's': return !level.markedS.contains(slot->name + other);
        default: return false;
    }
}

// Lines run between neighbouring columns only.
bool Neighbours(const LevelManager& level, char a, char b) {
    const auto edge = [&](char x, char y) { return (a == x && b == y) || (a == y && b == x); };
    return edge('f', 's') || (level.IsThreeColumns() && edge('s', 't'));
}

bool CanJoin(const LevelManager& level, const GameObject* a, const GameObject* b) {
    const char ca = LevelManager::Column(a), cb = LevelManager::Column(b);
    return Neighbours(level, ca, cb) && OpenTowards(level, a, cb) && OpenTowards(level, b, ca);
}

struct Candidates {
    std::vector<LineLevelPlayer::Join> right, wrong;
};

Candidates Collect(const LevelManager& level, const GameObject* only) {
    Candidates c;
    const auto& slots = level.currentField->children();
    // Starting j after i visits each pair once and never joins a slot to itself.
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            GameObject* a = slots[i].get();
            GameObject* b = slots[j].get();
            if (only && a != only && b != only) continue;
            if (!CanJoin(level, a, b)) continue;
            // Puts the selected slot first, because the join has to start from it.
            if (only == b) std::swap(a, b);
            const bool wrong = LineLevelPlayer::PairValue(level, a) != LineLevelPlayer::PairValue(level, b);
            (wrong ? c.wrong : c.right).push_back({a, b, wrong});
        }
    return c;
}

}  // namespace

std::optional<LineLevelPlayer::Join> LineLevelPlayer::NextJoin(const LevelManager& level, bool mistake,
                                                              std::mt19937& rng) {
    if (!level.currentField) return std::nullopt;
    GameObject* selection = level.currentSmile1;
    Candidates c = Collect(level, selection);
    // A selection with no join left would leave the bot stuck, so all slots are considered
    // instead.
    if (selection && c.right.empty() && c.wrong.empty()) c = Collect(level, nullptr);
    // Wrong joins are also used without a mistake being asked for, when no right one is left.
    std::vector<Join>& pool = (mistake && !c.wrong.empty()) || c.right.empty() ? c.wrong : c.right;
    if (pool.empty()) return std::nullopt;
    Join join = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    // Players start from either end; a selection is where the line already starts.
    if (!selection && std::bernoulli_distribution(0.5)(rng)) std::swap(join.from, join.to);
    return join;
}

// With perm1 {2, 0, 1}, the 'f' slot of index 1 has value 0 and belongs with the 's' slot whose
// perm2 entry is 0. A negative index becomes huge in the cast and so also gives -1.
int LineLevelPlayer::PairValue(const LineLevel& level, const GameObject* slot) {
    const char column = LineLevel::Column(slot);
    const std::vector<int>& perm = column == 'f' ? level.perm1 : column == 's' ? level.perm2 : level.perm3;
    const auto index = static_cast<std::size_t>(LineLevel::SlotIndex(slot));
    return index < perm.size() ? perm[index] : -1;
}

// A line with a missing end counts as wrong. With no lines the result is true, so completeness has
// to be checked against LinesNeeded.
bool LineLevelPlayer::AllLinesRight(const LineLevel& level) {
    for (std::size_t i = 0; i < level.lines.size(); ++i) {
        const GameObject* a = i < level.points1.size() ? level.points1[i].get() : nullptr;
        const GameObject* b = i < level.points2.size() ? level.points2[i].get() : nullptr;
        if (!a || !b || LineLevel::Column(a) == LineLevel::Column(b) || PairValue(level, a) != PairValue(level, b))
            return false;
    }
    return true;
}

std::vector<Vector3> LineLevelPlayer::DragPath(Vector3 a, Vector3 b) {
    const float gapX = (a.x + b.x) / 2;
    // From (-2, 3) to (2, -1) the gap is at x 0, and the way runs through (0, 3) and (0, -1).
    return {a, {gapX, a.y, a.z}, {gapX, b.y, b.z}, b};
}

std::size_t LineLevelPlayer::LinesNeeded(const LineLevel& level) {
    // Three columns take two lines per row: 4 entries in emojies3 need 8 lines.
    return level.IsThreeColumns() ? 2 * level.emojies3.size() : level.emojies1.size();
}

}  // namespace smile
