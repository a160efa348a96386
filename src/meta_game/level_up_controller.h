#pragma once
// The meta-game's experience and levels. Merges pay experience as shares of the current
// level's requirement; the level bar follows it, and each level gained opens the fortune
// wheel. Its prize, and a top-level chest's reward (one of `_chestRewards`), are paid here,
// once or doubled by a video.
#include <deque>
#include <string>
#include <vector>

#include "game_flow/saved_float.h"
#include "game_flow/saved_int.h"
#include "meta_game/offer_type.h"
#include "meta_game/single_chest_reward.h"
#include "meta_game/single_level.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SpawnController;
class SpinWheel;
class UIController;

inline constexpr SavedFloat kExpAmount{"expAmount", 0, 0, 1e9f};
inline constexpr SavedInt kLevel{"level", 0, 0, 9999};
inline constexpr SavedInt kLevelUpPrize{"levelUpPrize", 0, 0, 1'000'000};

class LevelUpController : public ComponentOf<LevelUpController, Behaviour> {
public:
    ENGINE_COMPONENT(LevelUpController)

    std::vector<SingleLevel> _levelUps{SingleLevel{}};
    std::vector<SingleChestReward> _chestRewards;
    ObjectRef<SpinWheel> spinWheel;
    float _levelUpShowSeconds = 0.7f;

    void Update() override;

    void Activate();
    void CheckLevels();
    void FinishLevelingUp();
    // Experience for a merge that made a piece of level eggNum, the best emoji being bestEggNum.
    void AddEXP(int eggNum, int bestEggNum, bool isFirstTime);
    static float SavedEXP();
    // Requirement of the level after `completed` levels.
    float Requirement(int completed) const;
    float CurrentRequirement() const { return _currentEXPRequirment; }
    int CurrentLevel() const { return _currentLevel; }
    bool IsLevelUped() const { return isLevelUped; }
    // A level gained, its wheel still to come: shown now, or the bar still running to its end.
    bool LevelUpPending() const { return isLevelUped || (_currentEXPRequirment > 0 && _currentEXPAmount >= _currentEXPRequirment); }

    // The wheel's prize: taken, asked twice for "RV_DOUBLE_SPIN", and that video's reward.
    void GetUpgrade() { GetUpgradeByFortuneWheel(1); }
    void GetDoubleUpgradeAd();
    void GetDoubleUpgrade() { GetUpgradeByFortuneWheel(2); }
    void GetUpgradeByFortuneWheel(float multiplier);
    // Pays a prize: IQ, stars, inventory emojis or the skin on offer.
    void AddUpgradeAmount(OfferType type, float offerAmount);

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

private:
    void ShowBar();
    void OfferFirstChest();

    std::deque<SingleChestReward> _chestOffers;

    ObjectRef<SpawnController> _spawnController;
    ObjectRef<UIController> _uiController;
    float _currentEXPAmount = 0;
    float _shownEXPAmount = 0;
    float _currentEXPRequirment = 0;
    float _sliderSpeed = 0.5f;
    int _currentLevel = 0;
    bool isLevelUped = false;
};

}  // namespace smile::ZindleMetaGame
