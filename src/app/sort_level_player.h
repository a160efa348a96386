#pragma once
// Plays bonus level 1: drags the emoji waiting in the item slot into the zone of its group,
// or, for a mistake, into the other zone (which shows the red cross and keeps it out).
#include "app/i_level_player.h"

namespace smile {

class BonusLevelManager1;

class SortLevelPlayer : public ILevelPlayer {
public:
    explicit SortLevelPlayer(const BonusLevelManager1& level) : level_(level) {}

    bool Ended() const override;
    bool Won() const override;
    std::string Signature() const override;
    std::optional<Move> Next(bool mistake, std::mt19937& rng) override;

private:
    const BonusLevelManager1& level_;
};

}  // namespace smile
