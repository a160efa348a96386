#pragma once
// How the autoplay bot plays a circle or painting level: any two emojis still without a
// line may be joined, so a right join is a first-column emoji with its partner, and a wrong
// one a mismatched pair or two emojis of one column. Joins are always dragged (the painting
// level has no tap join): round the circle's centre, or down the gap between the columns,
// so the finger meets no other emoji on its way.
#include <optional>
#include <random>
#include <vector>

#include "app/line_level_player.h"

namespace smile {

class FreeJoinLevel;

class FreeJoinPlayer {
public:
    static std::optional<LineLevelPlayer::Join> NextJoin(const FreeJoinLevel& level, bool mistake, std::mt19937& rng);
    // The corners of the finger's way from one slot to the other.
    static std::vector<engine::Vector3> DragPath(const FreeJoinLevel& level, const engine::GameObject& from,
                                                 const engine::GameObject& to);
};

}  // namespace smile
