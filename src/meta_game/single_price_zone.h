#pragma once
// One sector of the fortune wheel: the prize won when the pointer stops on it.
#include "meta_game/offer_type.h"
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SinglePriceZone : public ComponentOf<SinglePriceZone, Behaviour> {
public:
    ENGINE_COMPONENT(SinglePriceZone)

    ZindleMetaGame::OfferType OfferType = ZindleMetaGame::OfferType::Emoji;
    float OfferAmount = 1;

    ZindleMetaGame::OfferType GetOfferType() const { return OfferType; }
    float GetOfferAmount() const { return OfferAmount; }
};

}  // namespace smile::ZindleMetaGame
