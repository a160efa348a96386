#pragma once
// How the autoplay bot plays the merge board: it opens the board when new emojis wait,
// collects the offline income and takes chest rewards (now and then doubled for a video),
// presses charged cups, opens top chests, spawns every emoji, merges every equal pair it
// sees by drags, throws a piece away now and then (and when the board is full without a
// merge), waits once a visit for a charging cup by moving the device clock on, waits for a
// level the bar runs to, spins the wheel it opens and takes or doubles its prizes, and closes
// the board.
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "app/i_level_player.h"

namespace smile {

class ActivatorMeta;
class MainGameMetaController;
namespace ZindleMetaGame {
class BestEmojiRewardedButton;
class UIController;
}  // namespace ZindleMetaGame

class MetaBoardPlayer {
public:
    // Moves the device clock on by some seconds (the automation port's clock); false when
    // it cannot.
    using AdvanceClock = std::function<bool(double)>;

    explicit MetaBoardPlayer(AdvanceClock advanceClock = {}) : advanceClock_(std::move(advanceClock)) {}

    // Whether to go to the board: its entry is on screen and the inventory grew since the
    // last visit.
    bool WantsVisit(const MainGameMetaController& meta) const;
    // The next move on the open board; nothing once there is nothing left to do.
    std::optional<ILevelPlayer::Move> Next(const ActivatorMeta& activator, std::mt19937& rng);
    // With nothing else to do and room for its chests, a charging cup is waited for once a
    // visit: the clock moves on to the end of its charge. True when it did.
    bool WaitForCharge(const ActivatorMeta& activator);
    // Merges animating, chests flying or opening, a cup releasing, the wheel turning or the bar
    // running to a level: the bot waits for them.
    static bool Busy(const ActivatorMeta& activator);
    void Left(const MainGameMetaController& meta);
    // The saved board, for the bot's watch on progress.
    static std::string Signature(const ActivatorMeta& activator);

private:
    std::optional<ILevelPlayer::Move> PanelTap(const ActivatorMeta& activator, std::mt19937& rng);
    static std::optional<ILevelPlayer::Move> WheelTap(const ZindleMetaGame::UIController& ui,
                                                      const ZindleMetaGame::BestEmojiRewardedButton* best,
                                                      std::mt19937& rng);

    AdvanceClock advanceClock_;
    int inventoryAtLeave_ = 0;
    int chargeWaits_ = 0;
    bool askedDouble_ = false;
};

}  // namespace smile
