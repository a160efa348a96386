#include "meta_game/pending_wheel_prize.h"


namespace smile::ZindleMetaGame {

void PendingWheelPrize::OweSpin(bool free) { kOwed.Set(static_cast<int>(free ? Owed::FreeSpin : Owed::PaidSpin)); }

void PendingWheelPrize::OwePrize(bool fromFreeSpin, OfferType type, float amount) {
    kOwedType.Set(static_cast<int>(type));
    kOwedAmount.Set(amount);
    kOwed.Set(static_cast<int>(fromFreeSpin ? Owed::FreeSpinPrize : Owed::PaidSpinPrize));
}

void PendingWheelPrize::Clear() { kOwed.Set(static_cast<int>(Owed::Nothing)); }

PendingWheelPrize::Owed PendingWheelPrize::Get() { return static_cast<Owed>(kOwed.Get()); }

OfferType PendingWheelPrize::Type() { return static_cast<OfferType>(kOwedType.Get()); }

float PendingWheelPrize::Amount() { return kOwedAmount.Get(); }

}  // namespace smile::ZindleMetaGame
