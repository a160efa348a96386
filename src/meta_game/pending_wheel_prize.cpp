#include "meta_game/pending_wheel_prize.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace smile::ZindleMetaGame {
using engine::Log;
using engine::PlayerPrefs;

void PendingWheelPrize::OweSpin(bool free) { kOwed.Set(static_cast<int>(free ? Owed::FreeSpin : Owed::PaidSpin)); }

void PendingWheelPrize::OwePrize(bool fromFreeSpin, OfferType type, float amount) {
    kOwedType.Set(static_cast<int>(type));
    PlayerPrefs::SetFloat(kOwedAmount, amount);
    kOwed.Set(static_cast<int>(fromFreeSpin ? Owed::FreeSpinPrize : Owed::PaidSpinPrize));
}

void PendingWheelPrize::Clear() { kOwed.Set(static_cast<int>(Owed::Nothing)); }

PendingWheelPrize::Owed PendingWheelPrize::Get() { return static_cast<Owed>(kOwed.Get()); }

OfferType PendingWheelPrize::Type() { return static_cast<OfferType>(kOwedType.Get()); }

float PendingWheelPrize::Amount() {
    const float amount = PlayerPrefs::GetFloat(kOwedAmount, 0);
    if (std::isfinite(amount) && amount >= 0 && amount <= kMaxAmount) return amount;
    Log::Warn("wheelOwedAmount out of range, read as 0");
    return 0;
}

}  // namespace smile::ZindleMetaGame
