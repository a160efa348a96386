/*
 * Chooses the next line to draw in a free join level and the path of the drag that draws it.
 * NextJoin sorts the pairs of slots without a line into right and wrong and takes one at random.
 * DragPath then gives the points between the two slots.
 */
#include "app/free_join_player.h"

#include "levels_line/free_join_level.h"
#include "levels_line/level_manager_circle.h"

namespace smile {

using namespace engine;

namespace {

bool HasLine(const FreeJoinLevel& level, const GameObject* slot) {
    // points1 and points2 run in parallel, one entry in each per line, so they must have the same
    // length.
    for (std::size_t i = 0; i < level.points1.size(); ++i)
        if (level.points1[i].get() == slot || level.points2[i].get() == slot) return true;
    return false;
}

}  // namespace

std::optional<LineLevelPlayer::Join> FreeJoinPlayer::NextJoin(const FreeJoinLevel& level, bool mistake,
                                                             std::mt19937& rng) {
    if (!level.currentField) return std::nullopt;
    std::vector<LineLevelPlayer::Join> right, wrong;
    const auto& slots = level.currentField->children();
    // Visits each pair once and never pairs a slot with itself: three slots give 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            GameObject* a = slots[i].get();
            GameObject* b = slots[j].get();
            if (HasLine(level, a) || HasLine(level, b)) continue;
            // Two slots in the same column are a wrong pair even if their values match.
            const bool isRight = LineLevel::Column(a) != LineLevel::Column(b) &&
                                 LineLevelPlayer::PairValue(level, a) == LineLevelPlayer::PairValue(level, b);
            (isRight ? right : wrong).push_back({a, b, !isRight});
        }
    // Wrong pairs also serve when no right one is left, even if no mistake was asked for.
    std::vector<LineLevelPlayer::Join>& pool = (mistake && !wrong.empty()) || right.empty() ? wrong : right;
    if (pool.empty()) return std::nullopt;
    LineLevelPlayer::Join join = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    if (std::bernoulli_distribution(0.5)(rng)) std::swap(join.from, join.to);
    return join;
}

std::vector<Vector3> FreeJoinPlayer::DragPath(const FreeJoinLevel& level, const GameObject& from, const GameObject& to) {
    const Vector3 a = from.transform()->position(), b = to.transform()->position();
    // Only a circle level whose point is set bends the drag through that point.
    if (const auto* circle = dynamic_cast<const LevelManagerCircle*>(&level); circle && circle->point)
        return {a, circle->point->position(), b};
    return LineLevelPlayer::DragPath(a, b);
}

}  // namespace smile
