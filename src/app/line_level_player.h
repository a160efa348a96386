#pragma once
// How the autoplay bot plays a line level: it reads the deal (which slots hold a pair) and
// the lines already drawn, and picks the next join as a player who knows the answer would,
// or, when asked, a wrong one. It only reads the level; the bot draws the line with input.
#include <optional>
#include <random>
#include <vector>

#include "platform/core/game_object.h"

namespace smile {

class LevelManager;
class LineLevel;

class LineLevelPlayer {
public:
    struct Join {
        engine::GameObject* from = nullptr;
        engine::GameObject* to = nullptr;
        bool wrong = false;
    };

    // The next join, or nothing when every slot is taken. A level that holds a selection
    // (a tapped slot, or the line a middle emoji carries on) joins from it, whatever slot
    // is pressed next, so the join starts there. A wrong join is picked when `mistake`
    // asks for one and one is left; a right one otherwise, while one is left.
    static std::optional<Join> NextJoin(const LevelManager& level, bool mistake, std::mt19937& rng);
    // Every line of the level joins two emojis of two columns that belong together.
    static bool AllLinesRight(const LineLevel& level);
    // Lines a full answer holds.
    static std::size_t LinesNeeded(const LineLevel& level);
    // The pair value a slot shows; -1 for a slot outside the deal.
    static int PairValue(const LineLevel& level, const engine::GameObject* slot);
    // Along the row to the gap between the columns, down the gap, along the target's row:
    // the finger crosses no other emoji on the way.
    static std::vector<engine::Vector3> DragPath(engine::Vector3 a, engine::Vector3 b);
};

}  // namespace smile
