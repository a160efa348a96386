#pragma once
// Plays a shadow or half level: drags each item onto the slot that takes it, or, for a
// mistake, onto another slot still open.
#include "app/i_level_player.h"

namespace smile {

class DragSlotLevel;

class DragLevelPlayer : public ILevelPlayer {
public:
    explicit DragLevelPlayer(const DragSlotLevel& level) : level_(level) {}

    bool Ended() const override;
    bool Won() const override { return Ended(); }  // a drag level cannot fail
    std::string Signature() const override;
    std::optional<Move> Next(bool mistake, std::mt19937& rng) override;

private:
    const DragSlotLevel& level_;
};

}  // namespace smile
