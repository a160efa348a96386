#pragma once
// What the fortune wheel still owes the player: a spin earned by a level or paid by a video,
// or a prize on its panel. Saved the moment it is owed and cleared once given, so a game
// killed meanwhile gives it on the next opening of the board.
#include <string>

#include "game_flow/saved_float.h"
#include "game_flow/saved_int.h"
#include "meta_game/offer_type.h"

namespace smile::ZindleMetaGame {

class PendingWheelPrize {
public:
    enum class Owed { Nothing = 0, FreeSpin = 1, PaidSpin = 2, FreeSpinPrize = 3, PaidSpinPrize = 4 };

    static void OweSpin(bool free);
    static void OwePrize(bool fromFreeSpin, OfferType type, float amount);
    static void Clear();
    static Owed Get();
    static OfferType Type();
    static float Amount();

private:
    static Owed Drop(const std::string& why);

    // Read unclamped: a damaged value clamped to a kind of owed prize, or to a kind of prize,
    // would give one nobody won. Absent, the type is no kind at all: it is always saved first.
    static constexpr SavedInt kOwed{"wheelOwed", 0};
    static constexpr SavedInt kOwedType{"wheelOwedType", 0};
    static constexpr SavedFloat kOwedAmount{"wheelOwedAmount", 0, 0, 1e6f};
};

}  // namespace smile::ZindleMetaGame
