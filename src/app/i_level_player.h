#pragma once
// How the autoplay bot plays a level type other than the line levels: the player reads the
// level's deal and state, and says where the finger goes next; the bot makes the move with
// input events only.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace smile {

class ILevelPlayer {
public:
    // A tap at `from`, or a drag from `from` to `to` (screen pixels, bottom-left origin).
    struct Move {
        bool drag = false;
        engine::Vector2 from, to;
    };

    virtual ~ILevelPlayer() = default;
    // The level has been judged and waits for the game flow's win or fail step.
    virtual bool Ended() const = 0;
    virtual bool Won() const = 0;
    // What a player would notice changing: items placed, cards turned, parts picked.
    virtual std::string Signature() const = 0;
    // The next move (a wrong one when `mistake` asks and the level allows one), or nothing
    // while the level is busy, as during the look at two turned cards.
    virtual std::optional<Move> Next(bool mistake, std::mt19937& rng) = 0;

protected:
    // A tap on one of `pool`, picked at random; nothing when the pool is empty.
    static std::optional<Move> TapOneOf(const std::vector<engine::GameObject*>& pool, std::mt19937& rng);
};

}  // namespace smile
