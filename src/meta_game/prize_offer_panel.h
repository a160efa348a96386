#pragma once
// A prize offered after a wheel spin or an opened chest: its picture and text, a button that
// takes it and one that takes it twice for a rewarded video (covered while none is ready).
// The owner binds the two buttons to what paying means for it.
#include "meta_game/offer_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class PrizeOfferPanel : public ComponentOf<PrizeOfferPanel, Behaviour> {
public:
    ENGINE_COMPONENT(PrizeOfferPanel)

    ObjectRef<Image> _offerImage;
    ObjectRef<Text> _offerText;
    ObjectRef<Button> _offerAcceptButton, _doubleOfferAcceptButton;
    ObjectRef<GameObject> _offerNoRewarded;
    Sprite _slowMoOfferSprite, _accuaracyOfferSprite, _ballsOfferSprite;  // IQ, stars, emojis

    // Shows the prize; false (and nothing shown) for a kind this panel cannot offer.
    bool Show(OfferType type, float amount);
    void Hide();
    bool IsShown() const { return gameObject()->activeSelf(); }
    // "Add 2.5 stars", "Add 10 IQ", "5 Emoji".
    static std::string OfferText(OfferType type, float amount);

    void Update() override;
};

}  // namespace smile::ZindleMetaGame
