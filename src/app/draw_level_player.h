#pragma once
// Plays a draw level: taps a point inside a region not yet painted; for a mistake, a tap
// that paints nothing (a painted region again, or the card round the picture).
#include "app/i_level_player.h"

namespace smile {

class DrawScript;

class DrawLevelPlayer : public ILevelPlayer {
public:
    explicit DrawLevelPlayer(const DrawScript& level) : level_(level) {}

    bool Ended() const override;
    bool Won() const override { return Ended(); }  // a draw level cannot fail
    std::string Signature() const override;
    std::optional<Move> Next(bool mistake, std::mt19937& rng) override;

private:
    const DrawScript& level_;
};

}  // namespace smile
