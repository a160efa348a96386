/*
 * Keeps the wheel's debt in three saved values: a state, a prize kind and an amount. Kind and
 * amount count only while the state names a prize, and Get checks all three before a caller should
 * use Type or Amount.
 */
#include "meta_game/pending_wheel_prize.h"

#include <string>

#include "platform/core/join_text.h"
#include "platform/core/log.h"

namespace smile::ZindleMetaGame {

void PendingWheelPrize::OweSpin(bool free) { kOwed.Set(static_cast<int>(free ? Owed::FreeSpin : Owed::PaidSpin)); }

// The state is written last, so it names a prize only once kind and amount are set. A free spin
// that wins 2.5 stars stores 2, then 2.5, then 3.
void PendingWheelPrize::OwePrize(bool fromFreeSpin, OfferType type, float amount) {
    kOwedType.Set(static_cast<int>(type));
    kOwedAmount.Set(amount);
    kOwed.Set(static_cast<int>(fromFreeSpin ? Owed::FreeSpinPrize : Owed::PaidSpinPrize));
}

void PendingWheelPrize::Clear() { kOwed.Set(static_cast<int>(Owed::Nothing)); }

// What a damaged save says is owed is dropped rather than guessed at: every prize won is worth something.
PendingWheelPrize::Owed PendingWheelPrize::Get() {
    const int owed = kOwed.Get();
    if (owed < static_cast<int>(Owed::Nothing) || owed > static_cast<int>(Owed::PaidSpinPrize))
        return Drop(engine::JoinText("save: \"wheelOwed\" holds ", std::to_string(owed), ", no spin or prize the wheel owes"));
    const auto result = static_cast<Owed>(owed);
    const bool prize = result == Owed::FreeSpinPrize || result == Owed::PaidSpinPrize;
    if (!prize) return result;
    const int type = kOwedType.Get();
    if (type < static_cast<int>(OfferType::IQ) || type > static_cast<int>(OfferType::Skin))
        return Drop(engine::JoinText("save: \"wheelOwedType\" holds ", std::to_string(type), ", no kind of prize the wheel gives"));
    // Written as a negated test so that NaN would be dropped along with zero.
    if (!(Amount() > 0))
        return Drop(engine::JoinText("fortune wheel owed a prize of ", OfferTypeName(Type()), " 0"));
    return result;
}

// Clearing the state makes the next Get return Nothing without a second warning.
PendingWheelPrize::Owed PendingWheelPrize::Drop(const std::string& why) {
    engine::Log::Warn(engine::JoinText(why, "; dropped"));
    Clear();
    return Owed::Nothing;
}

OfferType PendingWheelPrize::Type() { return static_cast<OfferType>(kOwedType.Get()); }

float PendingWheelPrize::Amount() { return kOwedAmount.Get(); }

}  // namespace smile::ZindleMetaGame
