#pragma once
// Plays bonus level 2: drags the candidate that completes the set on show onto the slot, or,
// for a mistake, a candidate of a later set (the red cross, and the set stays).
#include "app/i_level_player.h"

namespace smile {

class BonusLevelManager2;

class SetLevelPlayer : public ILevelPlayer {
public:
    explicit SetLevelPlayer(const BonusLevelManager2& level) : level_(level) {}

    bool Ended() const override;
    bool Won() const override { return Ended(); }  // a wrong candidate never fails the level
    std::string Signature() const override;
    std::optional<Move> Next(bool mistake, std::mt19937& rng) override;

private:
    const BonusLevelManager2& level_;
};

}  // namespace smile
