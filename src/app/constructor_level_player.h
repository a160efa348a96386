#pragma once
// Plays a constructor level: picks the two parts that make the target, or, for a mistake,
// a wrong part as the second pick.
#include "app/i_level_player.h"

namespace smile {

class ConstructorLevelManager;

class ConstructorLevelPlayer : public ILevelPlayer {
public:
    explicit ConstructorLevelPlayer(const ConstructorLevelManager& level) : level_(level) {}

    bool Ended() const override;
    bool Won() const override;
    std::string Signature() const override;
    std::optional<Move> Next(bool mistake, std::mt19937& rng) override;

private:
    const ConstructorLevelManager& level_;
};

}  // namespace smile
