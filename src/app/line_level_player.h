#pragma once
// How the autoplay bot plays a line level: it reads the deal (which slots hold a pair) and
// the lines already drawn, and picks the next join as a player who knows the answer would,
// or, when asked, a wrong one. It only reads the level; the bot draws the line with input.
#include <optional>
#include <random>

#include "platform/core/game_object.h"

namespace smile {

class LevelManager;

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
    // Every line of the level joins two emojis that belong together.
    static bool AllLinesRight(const LevelManager& level);
    // Lines a full answer holds.
    static std::size_t LinesNeeded(const LevelManager& level);
};

}  // namespace smile
