#pragma once
// One possible reward of a top-level chest.
#include "meta_game/offer_type.h"

namespace smile::ZindleMetaGame {

struct SingleChestReward {
    OfferType OnAchiveOfferType = OfferType::Stars;
    float OfferAmount = 0;
};

}  // namespace smile::ZindleMetaGame
