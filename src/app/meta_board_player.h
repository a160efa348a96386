#pragma once
// How the autoplay bot plays the merge board: it opens the board when new emojis wait,
// spawns them all, merges every equal pair it sees by drags, throws a piece away now and
// then (and when the board is full without a merge), and closes the board.
#include <optional>
#include <random>
#include <string>

#include "app/i_level_player.h"

namespace smile {

class ActivatorMeta;
class MainGameMetaController;

class MetaBoardPlayer {
public:
    // Whether to go to the board: its entry is on screen and the inventory grew since the
    // last visit.
    bool WantsVisit(const MainGameMetaController& meta) const;
    // The next move on the open board; nothing once there is nothing left to do.
    std::optional<ILevelPlayer::Move> Next(const ActivatorMeta& activator, std::mt19937& rng);
    // Merges still animating: the bot waits for their results.
    static bool Busy(const ActivatorMeta& activator);
    void Left(const MainGameMetaController& meta);
    // The saved board, for the bot's watch on progress.
    static std::string Signature(const ActivatorMeta& activator);

private:
    int inventoryAtLeave_ = 0;
};

}  // namespace smile
