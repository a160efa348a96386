#pragma once
// The meta-game's experience and the rewards it offers. Merges pay experience; a top-level
// chest offers one of `_chestRewards`, taken once or doubled by a video.
#include <deque>
#include <vector>

#include "meta_game/offer_type.h"
#include "meta_game/single_chest_reward.h"
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

inline constexpr const char* kExpAmount = "expAmount";

class LevelUpController : public ComponentOf<LevelUpController, Behaviour> {
public:
    ENGINE_COMPONENT(LevelUpController)

    float _currentEXPRequirment = 100;
    float _currentEXPAmount = 0;
    std::vector<SingleChestReward> _chestRewards;

    void Activate();
    // Experience for a merge that made a piece of level eggNum, the best emoji being bestEggNum.
    void AddEXP(int eggNum, int bestEggNum, bool isFirstTime);
    static float SavedEXP();

    // A top-level chest opened: a reward is drawn and offered. Chests opened while an offer
    // is up wait their turn, so each pays once.
    void ShowChestReward();
    SingleChestReward GetChestPrize() const;
    bool HasChestOffer() const { return !_chestOffers.empty(); }
    const SingleChestReward* ChestOffer() const { return _chestOffers.empty() ? nullptr : &_chestOffers.front(); }
    void GetChestUpgrade() { GetUpgradeByChest(1); }
    void GetDoubleChestUpgradeAd();
    void GetDoubleChestUpgrade() { GetUpgradeByChest(2); }
    void GetUpgradeByChest(float multiplier);
    static void AddUpgradeAmount(OfferType type, float offerAmount);

    // Reward of "RV_DOUBLE_SPIN": the wheel's prize taken twice.
    void GetDoubleUpgrade() {}

private:
    void OfferFirstChest();

    std::deque<SingleChestReward> _chestOffers;
};

}  // namespace smile::ZindleMetaGame
