#pragma once
// Plays a memo level: turns a face-down card, then its twin, or, for a mistake, a card of
// another emoji. It waits while two cards are being looked at.
#include "app/i_level_player.h"

namespace smile {

class MemoLevelManager;

class MemoLevelPlayer : public ILevelPlayer {
public:
    explicit MemoLevelPlayer(const MemoLevelManager& level) : level_(level) {}

    bool Ended() const override;
    bool Won() const override { return Ended(); }  // a memo level cannot fail
    std::string Signature() const override;
    std::optional<Move> Next(bool mistake, std::mt19937& rng) override;

private:
    const MemoLevelManager& level_;
};

}  // namespace smile
