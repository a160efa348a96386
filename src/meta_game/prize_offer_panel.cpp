/*
 * Fills and shows the panel for one prize, then keeps its double button in step with the rewarded
 * video. Show picks the picture and text and runs Update, which goes on polling for a video.
 */
#include "meta_game/prize_offer_panel.h"

#include <charconv>

#include "meta_game/rewarded_request.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"

namespace smile::ZindleMetaGame {

namespace {

// Gives the fewest digits that read back as the same float: 2.5 gives "2.5" and 10 gives "10". The
// buffer gets no terminating zero, hence the explicit end.
std::string Shortest(float amount) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, amount).ptr;
    return std::string(buffer, end);
}

}  // namespace

std::string PrizeOfferPanel::OfferText(OfferType type, float amount) {
    switch (type) {
        case OfferType::IQ: return JoinText("Add ", Shortest(amount), " IQ");
        case OfferType::Stars: return JoinText("Add ", Shortest(amount), " stars");
        // Emojis are whole, so a fraction is cut off: 5.9 reads "5 Emoji".
        case OfferType::Emoji: return JoinText(std::to_string(static_cast<int>(amount)), " Emoji");
        case OfferType::Skin: break;
    }
    return "";
}

bool PrizeOfferPanel::Show(OfferType type, float amount) {
    Log::Info(JoinText("offer ", OfferTypeName(type), " ", Shortest(amount)));
    const Sprite* picture = type == OfferType::IQ      ? &_slowMoOfferSprite
                            : type == OfferType::Stars ? &_accuaracyOfferSprite
                            : type == OfferType::Emoji ? &_ballsOfferSprite
                                                       : nullptr;
    // A skin has no picture here and leaves before any part of the panel is changed.
    if (!picture) return false;
    if (_offerText) _offerText->SetText(OfferText(type, amount));
    if (_offerImage) _offerImage->sprite = *picture;
    gameObject()->SetActive(true);
    // Sets the double button at once instead of leaving it in its old state until the next frame.
    Update();
    return true;
}

void PrizeOfferPanel::Hide() { gameObject()->SetActive(false); }

// A video that turns ready while the panel is up uncovers the double button. While covered,
// the button's own face is hidden: it would read through the cover's "No video yet".
void PrizeOfferPanel::Update() {
    const bool ready = RewardedAvailable();
    if (_offerNoRewarded) _offerNoRewarded->SetActive(!ready);
    if (!_doubleOfferAcceptButton) return;
    _doubleOfferAcceptButton->interactable = ready;
    for (const auto& part : _doubleOfferAcceptButton->gameObject()->children())
        if (part.get() != _offerNoRewarded.get()) part->SetActive(ready);
}

}  // namespace smile::ZindleMetaGame
